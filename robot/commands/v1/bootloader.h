#pragma once

#include "robot/commands/command.h"

// Reflashing a first-generation robot.
namespace Zorvik::Commands::Bootloader {

inline constexpr u8 kDeviceId = 0x01;

ZORVIK_COMMAND(0x02, BeginReflash);
ZORVIK_COMMAND(0x03, HereIsPage, UpTo<u8> data);
ZORVIK_COMMAND(0x04, JumpToMain);

}  // namespace Zorvik::Commands::Bootloader
