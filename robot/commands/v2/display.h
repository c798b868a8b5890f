/*
 * Describes device 0x15, where an animation's end can be asked for or arrive as a message that no
 * query prompts.
 */
#pragma once

#include "robot/commands/command.h"

// The display of the one-processor matrix robot, with its built-in animations.
namespace Zorvik::Commands::Display {

inline constexpr u8 kDeviceId = 0x15;

struct GetAnimationCompleteStatusResponseEventArgs {
    bool AnimationComplete;
};

struct AnimationCompleteAsyncEventArgs {
    u32 AnimationId;
};

ZORVIK_COMMAND(0x02, SetDisplayColor, u8 red, u8 green, u8 blue);
ZORVIK_COMMAND(0x07, ClearDisplay);
// Five bytes: animation 3, looping, goes out as 00 00 00 03 01.
ZORVIK_COMMAND(0x10, SetAnimationIdAndLooping, u32 animationId, bool isLooping);
ZORVIK_QUERY(0x11, GetAnimationCompleteStatus);
ZORVIK_COMMAND(0x12, EnableAnimationCompleteAsyncs, bool enableAnimationCompleteAsyncs);
ZORVIK_MESSAGE(0x13, AnimationCompleteAsync);

}  // namespace Zorvik::Commands::Display
