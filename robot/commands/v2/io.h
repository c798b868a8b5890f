/*
 * Declares the numbered commands, queries and notifications for the lights and the matrix player,
 * with the structs that carry what comes back. Each ZORVIK_QUERY or ZORVIK_MESSAGE is matched by
 * name to a struct: the declared name plus ResponseEventArgs for a query, plus EventArgs for a
 * message. Renaming one side therefore means renaming the other. Frames are stored by index first,
 * animations then refer to those indexes, and playing refers to the animation or frame index.
 */
#pragma once

#include "robot/commands/command.h"

// The lights of a second-generation robot, and the frame player of its 8 x 8 matrix.
namespace Zorvik::Commands::Io {

inline constexpr u8 kDeviceId = 0x1A;

// A mask is followed by one brightness for each of its set bits, from the lowest up.
ZORVIK_COMMAND(0x04, SetLed, u8 ledIndex, u8 red, u8 green, u8 blue);
// With ledGroup 0x0005, bits 0 and 2 are set, so two brightness values follow: the first for bit
// 0, the second for bit 2. The list limit equals the width of the mask, here 16.
ZORVIK_COMMAND(0x0E, SetAllLedsWith16BitMask, u16 ledGroup, UpTo<u8, 16> ledBrightnessValues);
ZORVIK_COMMAND(0x19, StartIdleLedAnimation);
ZORVIK_COMMAND(0x1A, SetAllLedsWith32BitMask, u32 ledGroup, UpTo<u8, 32> ledBrightnessValues);
ZORVIK_COMMAND(0x1B, SetAllLedsWith64BitMask, u64 ledGroup, UpTo<u8, 64> ledBrightnessValues);
ZORVIK_COMMAND(0x1C, SetAllLedsWith8BitMask, u8 ledGroup, UpTo<u8, 8> ledBrightnessValues);

enum class FadeOverrideOptions { None, NoFading, FadingAnimations };
// The numbers follow from the order, Normal being 0 and Rotate270Degrees 3, so inserting or moving
// an entry changes the values of those after it.
enum class FrameRotationOptions { Normal, Rotate90Degrees, Rotate180Degrees, Rotate270Degrees };
enum class TextScrollingReasonCodes { Done, Looping };

struct SaveCompressedFramePlayerAnimationResponseEventArgs {
    u8 AnimationIndex;
};

struct GetCompressedFramePlayerListOfFramesResponseEventArgs {
    ListOf<u16, 1000> FrameIndexes;
};

struct SetCompressedFramePlayerTextScrollingNotifyEventArgs {
    TextScrollingReasonCodes TextScrollingReason;
};

struct CompressedFramePlayerAnimationCompleteNotifyEventArgs {
    u8 CompleteEvent;
};

struct SaveCompressedFramePlayerAnimationWithoutFramesResponseEventArgs {
    ListOf<u8, 50> SavedAnimations;
};

ZORVIK_COMMAND(0x2D, SetCompressedFramePlayerPixel, u8 x, u8 y, u8 red, u8 green, u8 blue);
// The limit is the whole matrix: 8 x 8 pixels with 3 colour bytes each make 192.
ZORVIK_COMMAND(0x2E, SetCompressedFramePlayer, UpTo<u8, 192> rgbValues);
ZORVIK_COMMAND(0x2F, SetCompressedFramePlayerOneColor, u8 red, u8 green, u8 blue);
// Each u64 is one bit plane with a bit for each of the 64 pixels. A pixel set in planes 0 and 2
// only has colour index 1 + 4 = 5; four planes reach index 15.
ZORVIK_COMMAND(0x30, SaveCompressedFramePlayer64BitFrame, u16 frameIndex, u64 colorIndexBit0, u64 colorIndexBit1,
               u64 colorIndexBit2, u64 colorIndexBit3);
// Three bytes for each palette colour, so 16 colours fill the limit of 48, which matches the 16
// indexes a frame can hold.
ZORVIK_QUERY(0x31, SaveCompressedFramePlayerAnimation, u8 animationIndex, u8 speedFps, bool isFadeEnabled,
             u8 paletteColorCount, UpTo<u8, 48> paletteRgbValues, u16 frameCount, UpTo<u16, 600> frameIndexes);
ZORVIK_COMMAND(0x32, PlayCompressedFramePlayerAnimation, u8 animationIndex);
ZORVIK_COMMAND(0x33, PlayCompressedFramePlayerFrame, u16 frameIndex);
ZORVIK_QUERY(0x34, GetCompressedFramePlayerListOfFrames);
ZORVIK_COMMAND(0x35, DeleteAllCompressedFramePlayerAnimationsAndFrames);
ZORVIK_COMMAND(0x36, PauseCompressedFramePlayerAnimation);
ZORVIK_COMMAND(0x37, ResumeCompressedFramePlayerAnimation);
ZORVIK_COMMAND(0x38, ResetCompressedFramePlayerAnimation);
ZORVIK_COMMAND(0x39, OverrideCompressedFramePlayerAnimationGlobalSettings, u8 speedFps, FadeOverrideOptions fadeOption);
ZORVIK_COMMAND(0x3A, SetCompressedFramePlayerFrameRotation, FrameRotationOptions frameRotation);
ZORVIK_COMMAND(0x3B, SetCompressedFramePlayerTextScrolling, u8 red, u8 green, u8 blue, u8 speed, bool isLoopEnabled,
               std::string_view text);
ZORVIK_MESSAGE(0x3C, SetCompressedFramePlayerTextScrollingNotify);
ZORVIK_COMMAND(0x3D, DrawCompressedFramePlayerLine, u8 startX, u8 startY, u8 endX, u8 endY, u8 red, u8 green, u8 blue);
ZORVIK_COMMAND(0x3E, DrawCompressedFramePlayerFill, u8 startX, u8 startY, u8 endX, u8 endY, u8 red, u8 green, u8 blue);
ZORVIK_MESSAGE(0x3F, CompressedFramePlayerAnimationCompleteNotify);
// Takes at most 150 indexes, so a list of 600, the limit of SaveCompressedFramePlayerAnimation,
// needs at least four calls.
ZORVIK_COMMAND(0x40, AssignCompressedFramePlayerFramesToAnimation, u8 animationIndex, u16 startFrameIndex,
               UpTo<u16, 150> frameIndices);
ZORVIK_QUERY(0x41, SaveCompressedFramePlayerAnimationWithoutFrames, u8 animationIndex, u8 speedFps, bool isFadeEnabled,
             u8 paletteColorCount, UpTo<u8, 48> paletteRgbValues, u16 totalFrameCount);
ZORVIK_COMMAND(0x42, SetCompressedFramePlayerSingleCharacter, u8 red, u8 green, u8 blue, u8 character);
ZORVIK_COMMAND(0x43, PlayCompressedFramePlayerAnimationWithLoopOption, u8 animationIndex, bool isLooping);

}  // namespace Zorvik::Commands::Io
