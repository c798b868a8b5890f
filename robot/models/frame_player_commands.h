#pragma once

#include "robot/commands/command_table.h"
#include "robot/commands/v2/io.h"

namespace Zorvik::Commands {

// The light matrix, as both matrix robots have it.
// clang-format off
template <auto Target>
using FramePlayerCommands = CommandTable<
    SentTo<
        Target,
        Io::SetCompressedFramePlayerPixelCommand,
        Io::SetCompressedFramePlayerCommand,
        Io::SetCompressedFramePlayerOneColorCommand,
        Io::SaveCompressedFramePlayer64BitFrameCommand,
        Io::SaveCompressedFramePlayerAnimationCommand,
        Io::PlayCompressedFramePlayerAnimationCommand,
        Io::PlayCompressedFramePlayerFrameCommand,
        Io::GetCompressedFramePlayerListOfFramesCommand,
        Io::DeleteAllCompressedFramePlayerAnimationsAndFramesCommand,
        Io::PauseCompressedFramePlayerAnimationCommand,
        Io::ResumeCompressedFramePlayerAnimationCommand,
        Io::ResetCompressedFramePlayerAnimationCommand,
        Io::OverrideCompressedFramePlayerAnimationGlobalSettingsCommand,
        Io::SetCompressedFramePlayerFrameRotationCommand,
        Io::SetCompressedFramePlayerTextScrollingCommand,
        Io::DrawCompressedFramePlayerLineCommand,
        Io::DrawCompressedFramePlayerFillCommand,
        Io::AssignCompressedFramePlayerFramesToAnimationCommand,
        Io::SaveCompressedFramePlayerAnimationWithoutFramesCommand,
        Io::SetCompressedFramePlayerSingleCharacterCommand,
        Io::PlayCompressedFramePlayerAnimationWithLoopOptionCommand>,
    Messages<
        Io::SetCompressedFramePlayerTextScrollingNotifyCommand,
        Io::CompressedFramePlayerAnimationCompleteNotifyCommand>>;
// clang-format on

}  // namespace Zorvik::Commands
