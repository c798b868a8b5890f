/*
 * Describes device 0x16: driving by heading, distance, time or raw motor, and the messages that
 * report the end of a timed or measured drive. Arguments are packed in the order of each row, so
 * changing that order or a type changes the bytes sent.
 */
#pragma once

#include "robot/commands/command.h"

// Moving a second-generation robot.
namespace Zorvik::Commands::Drive {

inline constexpr u8 kDeviceId = 0x16;

enum class RawMotorModes { Off, Forward, Reverse };

enum class StabilizationIndexes {
    NoControlSystem,
    FullControlSystem,
    PitchControlSystem,
    RollControlSystem,
    YawControlSystem,
    SpeedAndYawControlSystem,
};

// The reply's byte is cast straight to this, so positions are the protocol's numbers: RawMotor is
// 1 and TemporospatialVectorDrive 15. An entry inserted midway would shift those after it.
enum class ControlSystemIds {
    DeceleratingStop,
    RawMotor,
    TankDrive,
    DriveWithYawAdvancedMode,
    DriveWithYawBasicMode,
    RcDriveRateMode,
    RcDriveSlewMode,
    XyPositionDrive,
    InfraredFollowAndEvade,
    MagnetometerCalibration,
    SimpleStop,
    BackEmfCalibration,
    RcDriveAdvancedMode,
    HeadingHoldStop,
    RcDriveRadiusMode,
    TemporospatialVectorDrive,
};

namespace DriveFlags {
// Unscoped, so that flags combine without casts: DriveReverse | FastTurn is 5.
enum : u8 { DriveReverse = 1, Boost = 2, FastTurn = 4, LeftDirection = 8, RightDirection = 16, EnableDrift = 32 };
}

struct GetActiveControlSystemIdResponseEventArgs {
    ControlSystemIds ControllerId;
};

struct ReachedEndDriveForTimeAsyncEventArgs {
    bool Success;
};

using ReachedEndDriveToDistanceAsyncEventArgs = ReachedEndDriveForTimeAsyncEventArgs;

ZORVIK_COMMAND(0x01, SetRawMotors, RawMotorModes leftMode, u8 leftDutyCycle, RawMotorModes rightMode,
               u8 rightDutyCycle);
ZORVIK_COMMAND(0x06, ResetYaw);
ZORVIK_COMMAND(0x07, DriveWithHeading, u8 speed, u16 heading, u8 flags);
ZORVIK_COMMAND(0x0C, SetStabilization, StabilizationIndexes index);
ZORVIK_QUERY(0x44, GetActiveControlSystemId);
// Yaw is signed, so -90 goes out as FF A6; the distance goes as its float bits, 0.5 being 3F 00 00
// 00.
ZORVIK_COMMAND(0x49, DriveDistanceAtYawNormalized, i16 yaw, i8 maxVelocityNormalized, float distanceMeters);
ZORVIK_COMMAND(0x4C, DriveTimeAtYawNormalized, i16 yaw, i8 maxSpeedNormalized, float timeSeconds);
ZORVIK_MESSAGE(0x4D, ReachedEndDriveForTimeAsync);
ZORVIK_MESSAGE(0x4E, ReachedEndDriveToDistanceAsync);
ZORVIK_COMMAND(0x51, StopWithDefaultDecelerationAndStabilization, bool enableStabilization);

}  // namespace Zorvik::Commands::Drive
