#pragma once

#include "robot/commands/command.h"

// The small robot's desk-toy mode.
namespace Zorvik::Commands::SystemMode {

inline constexpr u8 kDeviceId = 0x12;

struct GetDesktoyModeResponseEventArgs {
    bool IsEnabled;
};

ZORVIK_COMMAND(0x29, EnableDesktoyMode, bool isEnabled);
ZORVIK_QUERY(0x2A, GetDesktoyMode);

}  // namespace Zorvik::Commands::SystemMode
