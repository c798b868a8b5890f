/*
 * Describes device 0x02: enums and records first, then functions that pack bits, then the rows
 * that use them. Options travel as one 32-bit word, and Read and PackOptions must agree on the
 * place of every bit. Read drops the bits it has no member for, so options that are read and then
 * sent back go out with those bits at zero.
 */
#pragma once

#include "robot/commands/collision.h"
#include "robot/commands/command.h"

// Driving, lights, sensors and options of a first-generation robot.
namespace Zorvik::Commands::Zorvik {

inline constexpr u8 kDeviceId = 0x02;

// Sent as one byte that holds the position in the list, so the order is part of the protocol.
enum class RollModes { Stop, Go, Calibrate };
enum class ReverseFlags { Off, On };
enum class RawMotorModes { Off, Forward, Reverse, Brake, Ignore };

// The option bits of a robot, which it keeps twice: for good, and until it sleeps.
struct ConfigurationOptions {
    bool DisableSleepInCharger;
    bool EnableVectorDrive;
    bool DisableSelfLevelInCharger;
    bool EnableTailLightAlwaysOn;
    bool EnableMotionTimeout;
    bool EnableGyroMaxNotify;
    bool EnableFullSpeed;

    static ConfigurationOptions Read(PayloadReader& reply) {
        const u32 bits = reply.Next();
        const auto isSet = [bits](int bit) { return (bits >> bit & 1) != 0; };
        // Follows the order of the members, with gaps after bits 4 and 8. The word 0x112 has bits
        // 1, 4 and 8, and so sets EnableVectorDrive, EnableMotionTimeout and EnableGyroMaxNotify.
        return {isSet(0), isSet(1), isSet(2), isSet(3), isSet(4), isSet(8), isSet(10)};
    }
};

using GetPersistentOptionsResponseEventArgs = ConfigurationOptions;
using GetTemporaryOptionsResponseEventArgs = ConfigurationOptions;

struct GetChassisIdResponseEventArgs {
    u16 Identifier;
};

struct GetTemperatureResponseEventArgs {
    // Holds one or two bytes, as many as the reply brings, so check the size before indexing.
    ListOf<u8, 2> Temperature;
};

struct GetSkuResponseEventArgs {
    ListOf<u8, 3> Sku;
};

inline void PackOptions(PayloadWriter& payload, bool disableSleepInCharger, bool enableVectorDrive,
                        bool disableSelfLevelInCharger, bool enableTailLightAlwaysOn, bool enableMotionTimeout,
                        bool enableGyroMaxNotify, bool enableFullSpeed) {
    // Vector drive and full speed alone give 2 + 1024, sent as 00 00 04 02. An option passed as
    // false goes out as a cleared bit; there is no way to leave one unmentioned.
    payload.Write(static_cast<u32>(disableSleepInCharger << 0 | enableVectorDrive << 1 |
                                   disableSelfLevelInCharger << 2 | enableTailLightAlwaysOn << 3 |
                                   enableMotionTimeout << 4 | enableGyroMaxNotify << 8 | enableFullSpeed << 10));
}

inline void PackSelfLevel(PayloadWriter& payload, bool start, bool keepHeading, bool sleepAfter,
                          bool turnControlSystemOn, u8 angleLimit, u8 timeout, u8 accuracy) {
    // Start with sleepAfter gives 1 + 4 = 5.
    const auto options = static_cast<u8>(start << 0 | keepHeading << 1 | sleepAfter << 2 | turnControlSystemOn << 3);
    payload.Write(options, angleLimit, timeout, accuracy);
}

ZORVIK_COMMAND(0x01, SetHeading, u16 heading);
ZORVIK_COMMAND(0x02, SetStabilization, bool isEnabled);
ZORVIK_COMMAND(0x03, SetRotationRate, u8 rotationRate);
ZORVIK_QUERY(0x07, GetChassisId);
ZORVIK_PACKED_COMMAND(0x09, SelfLevel, PackSelfLevel);
ZORVIK_COMMAND(0x11, SetDataStreaming, u16 divisor, u16 numSamplesPerPacket, u32 mask1, u8 packetCount, u32 mask2);
ZORVIK_PACKED_COMMAND(0x12, ConfigureCollisionDetection, PackCollisionDetection);
ZORVIK_COMMAND(0x13, ConfigureLocator, u8 flag, i16 x, i16 y, i16 yaw);
ZORVIK_QUERY(0x16, GetTemperature);
ZORVIK_COMMAND(0x20, SetMainLed, u8 red, u8 green, u8 blue);
ZORVIK_COMMAND(0x21, SetBackLedBrightness, u8 brightness);
// Velocity 50, heading 270, Go and Off make the five bytes 32 01 0E 01 00.
ZORVIK_COMMAND(0x30, Roll, u8 velocity, i16 heading, RollModes state, ReverseFlags reverseFlag);
ZORVIK_COMMAND(0x31, Boost, u8 time, i16 heading);
ZORVIK_COMMAND(0x33, SetRawMotors, RawMotorModes leftMode, u8 leftSpeed, RawMotorModes rightMode, u8 rightSpeed);
ZORVIK_COMMAND(0x34, SetMotionTimeout, u16 timeout);
ZORVIK_PACKED_COMMAND(0x35, SetPersistentOptions, PackOptions);
ZORVIK_QUERY(0x36, GetPersistentOptions);
ZORVIK_PACKED_COMMAND(0x37, SetTemporaryOptions, PackOptions);
ZORVIK_QUERY(0x38, GetTemporaryOptions);
ZORVIK_QUERY(0x3A, GetSku);

}  // namespace Zorvik::Commands::Zorvik
