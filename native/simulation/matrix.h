#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "native/simulation/simulation.h"

namespace Simulation {

// The 8 x 8 lights of a matrix robot: a still picture, an animation stored by the app, or a built-in one.
class Matrix {
public:
    static constexpr int kSide = 8;

    // Plane n has bit n of each pixel's palette index, column by column and each from the bottom up.
    using Frame = std::array<uint64_t, 4>;

    struct Animation {
        uint8_t framesPerSecond = 0;
        std::array<Rgb, 16> palette;
        std::vector<uint16_t> frames;
    };

    struct Playing {
        uint32_t id = 0;
        bool builtIn = false;
        bool looping = false;
    };

    std::map<uint16_t, Frame> frames;
    std::map<uint8_t, Animation> animations;
    bool paused = false;

    void Fill(Rgb color);
    void SetPixel(int row, int column, Rgb color);
    void Play(Playing playing);
    // Returns what has just played to its end.
    std::optional<Playing> Advance(float seconds);

    const std::optional<Playing>& NowPlaying() const { return _playing; }
    Picture Shown() const;

private:
    float Duration() const;
    Picture StoredPicture() const;
    Picture BuiltInPicture() const;

    Picture _still;
    std::optional<Playing> _playing;
    float _seconds = 0;
};

}  // namespace Simulation
