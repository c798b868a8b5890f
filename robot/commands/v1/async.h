#pragma once

#include "robot/commands/collision.h"
#include "robot/commands/command.h"

// What a first-generation robot sends unasked. The library passes it on as replies of a device of its own.
namespace Zorvik::Commands::Async {

inline constexpr u8 kDeviceId = 0xFF;

enum class PowerStates { Unknown, Charging, Ok, Low, Critical };

namespace GyroMaxExceededFlags {
enum : u8 {
    XPositive = 0x01,
    XNegative = 0x02,
    YPositive = 0x04,
    YNegative = 0x08,
    ZPositive = 0x10,
    ZNegative = 0x20
};
}

struct BatteryStateChangedNotifyEventArgs {
    PowerStates PowerState;
};

struct SensorStreamingDataNotifyEventArgs {
    ListOf<i16, 255> SensorData;
};

struct GyroMaxNotifyEventArgs {
    u8 ExceededLimits;
};

using CollisionDetectedNotifyEventArgs = Collision<i16>;

ZORVIK_MESSAGE(0x01, BatteryStateChangedNotify);
ZORVIK_MESSAGE(0x03, SensorStreamingDataNotify);
ZORVIK_SIGNAL(0x04, ConfigBlockContentsNotify);
ZORVIK_SIGNAL(0x05, WillSleepNotify);
ZORVIK_MESSAGE(0x07, CollisionDetectedNotify);
ZORVIK_MESSAGE(0x0C, GyroMaxNotify);
ZORVIK_SIGNAL(0x14, DidSleepNotify);

}  // namespace Zorvik::Commands::Async
