#pragma once

#include "robot/commands/command.h"

// The echo of a second-generation robot.
namespace Zorvik::Commands::ApiAndShell {

inline constexpr u8 kDeviceId = 0x10;

struct PingResponseEventArgs {
    ListOf<u8, 16> Data;
};

ZORVIK_QUERY(0x00, Ping, UpTo<u8, 16> data);

}  // namespace Zorvik::Commands::ApiAndShell
