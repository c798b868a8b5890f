#pragma once

#include "robot/commands/command.h"

// What the factory wrote into a second-generation robot.
namespace Zorvik::Commands::FactoryTest {

inline constexpr u8 kDeviceId = 0x1F;

struct GetChassisIdResponseEventArgs {
    u16 Identifier;
};

ZORVIK_QUERY(0x27, GetChassisId);

}  // namespace Zorvik::Commands::FactoryTest
