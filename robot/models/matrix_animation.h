#pragma once

#include <array>
#include <cstdint>
#include <vector>

// Animations for a robot's light matrix.
namespace Zorvik::MatrixAnimations {

struct Color {
    std::uint8_t Red = 0;
    std::uint8_t Green = 0;
    std::uint8_t Blue = 0;
};

struct Frame {
    static constexpr std::size_t kSide = 8;

    // Palette indexes, by row from the top and then by column. Only their low four bits reach the robot.
    std::array<std::array<std::uint8_t, kSide>, kSide> Pixels{};
};

struct Animation {
    std::uint8_t Speed = 0;   // Frames a second.
    bool Transition = false;  // Whether each frame fades into the next.
    std::vector<Color> Palette;
    std::vector<Frame> Frames;
};

struct AnimationSavedArgs {
    std::uint8_t AnimationIndex = 0;
};

struct AnimationFrameSavedArgs {
    int FrameIndex = 0;
};

}  // namespace Zorvik::MatrixAnimations
