#pragma once

#include "robot/commands/command.h"

// The parts of a second-generation robot that wait for an update.
namespace Zorvik::Commands::Firmware {

inline constexpr u8 kDeviceId = 0x1D;

namespace PendingUpdateFlags {
enum : u32 { Nordic = 1, St = 2, Esp2886 = 4, Audio = 8, Animations = 16, StBootloader = 32 };
}

struct GetPendingUpdateFlagsResponseEventArgs {
    u32 UpdateFlags;
};

ZORVIK_QUERY(0x0D, GetPendingUpdateFlags);

}  // namespace Zorvik::Commands::Firmware
