/*
 * Declares the numbered sensor commands and queries and the notifications that bring readings
 * back. Streaming is set up by a mask, an interval and a packet count, with a second mask set by
 * its own command, and the readings then arrive as a plain list of floats. Gyro and collision
 * reports have their own Enable commands, and infrared broadcasting, following and evading each
 * have a start and a stop.
 */
#pragma once

#include "robot/commands/collision.h"
#include "robot/commands/command.h"

// Streaming, collisions, the locator, the magnetometer and infrared of a second-generation robot.
namespace Zorvik::Commands::Sensor {

inline constexpr u8 kDeviceId = 0x18;

namespace GyroMaxFlags {
// Single bits that can be combined: a Flags value of 5 means MaxPlusX and MaxPlusY together.
enum : u8 { MaxPlusX = 1, MaxMinusX = 2, MaxPlusY = 4, MaxMinusY = 8, MaxPlusZ = 16, MaxMinusZ = 32 };
}

namespace LocatorFlags {
enum : u8 { AutoCalibrate = 1 };
}

struct GetSensorStreamingMaskResponseEventArgs {
    u16 Interval;
    u8 PacketCount;
    u32 DataMask;
};

struct SensorStreamingDataNotifyEventArgs {
    // Only values, with neither mask nor labels, so the receiver has to know which masks were set
    // to tell the readings apart.
    ListOf<float, 255> SensorData;
};

struct GetExtendedSensorStreamingMaskResponseEventArgs {
    u32 DataMask;
};

struct GyroMaxNotifyEventArgs {
    u8 Flags;
};

using CollisionDetectedNotifyEventArgs = Collision<u16>;

// The order runs back left, back right, front right, front left. SendRobotToRobotInfraredMessage
// takes its strengths starting at the front left, so the two can't be matched by position.
struct GetBotToBotInfraredReadingsResponseEventArgs {
    bool BackLeft;
    bool BackRight;
    bool FrontRight;
    bool FrontLeft;
};

struct MagnetometerNorthYawNotifyEventArgs {
    u16 YawDirection;
};

struct RobotToRobotInfraredMessageReceivedNotifyEventArgs {
    u8 InfraredCode;
};

struct GetAmbientLightSensorValueResponseEventArgs {
    float AmbientLightValue;
};

ZORVIK_COMMAND(0x00, SetSensorStreamingMask, u16 interval, u8 packetCount, u32 dataMask);
ZORVIK_QUERY(0x01, GetSensorStreamingMask);
ZORVIK_MESSAGE(0x02, SensorStreamingDataNotify);
ZORVIK_COMMAND(0x0C, SetExtendedSensorStreamingMask, u32 dataMask);
ZORVIK_QUERY(0x0D, GetExtendedSensorStreamingMask);
ZORVIK_COMMAND(0x0F, EnableGyroMaxNotify, bool isEnabled);
ZORVIK_MESSAGE(0x10, GyroMaxNotify);
// Names PackCollisionDetection where the other commands with arguments list typed parameters.
ZORVIK_PACKED_COMMAND(0x11, ConfigureCollisionDetection, PackCollisionDetection);
ZORVIK_MESSAGE(0x12, CollisionDetectedNotify);
ZORVIK_COMMAND(0x13, ResetLocatorXAndY);
ZORVIK_COMMAND(0x14, EnableCollisionDetectedNotify, bool isEnabled);
ZORVIK_COMMAND(0x17, SetLocatorFlags, u8 flags);
ZORVIK_QUERY(0x22, GetBotToBotInfraredReadings);
ZORVIK_COMMAND(0x25, MagnetometerCalibrateToNorth);
ZORVIK_MESSAGE(0x26, MagnetometerNorthYawNotify);
ZORVIK_COMMAND(0x27, StartRobotToRobotInfraredBroadcasting, u8 farCode, u8 nearCode);
ZORVIK_COMMAND(0x28, StartRobotToRobotInfraredFollowing, u8 farCode, u8 nearCode);
ZORVIK_COMMAND(0x29, StopRobotToRobotInfraredBroadcasting);
ZORVIK_COMMAND(0x2A, SendRobotToRobotInfraredMessage, u8 infraredCode, u8 frontLeftStrength, u8 frontRightStrength,
               u8 backRightStrength, u8 backLeftStrength);
ZORVIK_COMMAND(0x2B, ListenForRobotToRobotInfraredMessage, u8 infraredCode, u32 listenDuration);
ZORVIK_MESSAGE(0x2C, RobotToRobotInfraredMessageReceivedNotify);
ZORVIK_QUERY(0x30, GetAmbientLightSensorValue);
// Ends what command 0x28 started; the number doesn't follow its partner's, as it does for evading
// with 0x33 and 0x34.
ZORVIK_COMMAND(0x32, StopRobotToRobotInfraredFollowing);
ZORVIK_COMMAND(0x33, StartRobotToRobotInfraredEvading, u8 farCode, u8 nearCode);
ZORVIK_COMMAND(0x34, StopRobotToRobotInfraredEvading);

}  // namespace Zorvik::Commands::Sensor
