/*
 * Works out what a light matrix shows as time passes. Play puts an animation in front of the still
 * picture, Advance moves its clock, and Shown draws whichever of the two is current. A finite
 * animation leaves its closing picture behind as the still one, while Fill and SetPixel end it at
 * once. Duration, StoredPicture and BuiltInPicture read _playing unchecked, so their callers make
 * sure it is set.
 */
#include "native/simulation/matrix.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Simulation {
namespace {

constexpr float kBuiltInSeconds = 1.5f;
constexpr uint32_t kDrivingAnimationId = 1066;
constexpr Rgb kBuiltInColors[] = {{34, 211, 238}, {255, 193, 69}, {124, 229, 119}, {255, 107, 107}, {167, 139, 250}};

}  // namespace

void Matrix::Fill(Rgb color) {
    _playing.reset();
    _still.fill(color);
}

void Matrix::SetPixel(int row, int column, Rgb color) {
    _playing.reset();
    if (row < kSide && column < kSide) {
        _still[row * kSide + column] = color;
    }
}

void Matrix::Play(Playing playing) {
    _playing = playing;
    _seconds = 0;
    paused = false;
}

std::optional<Matrix::Playing> Matrix::Advance(float seconds) {
    if (!_playing || paused) {
        return std::nullopt;
    }
    _seconds += seconds;
    if (_seconds < Duration()) {
        return std::nullopt;
    }
    if (_playing->looping) {
        _seconds = 0;
        return std::nullopt;
    }
    // Drawn before _playing is emptied, since drawing reads it. The clock now stands at or past
    // the end, so StoredPicture settles on the last frame; a built-in one leaves the lights dark.
    _still = _playing->builtIn ? Picture() : StoredPicture();
    return std::exchange(_playing, std::nullopt);
}

Picture Matrix::Shown() const {
    if (!_playing) {
        return _still;
    }
    return _playing->builtIn ? BuiltInPicture() : StoredPicture();
}

float Matrix::Duration() const {
    if (_playing->builtIn) {
        return kBuiltInSeconds;
    }
    const auto found = animations.find(static_cast<uint8_t>(_playing->id));
    if (found == animations.end()) {
        return 0;
    }
    // A rate of 0 counts as 1, so 12 frames at rate 0 take 12 seconds.
    return static_cast<float>(found->second.frames.size()) / std::max<float>(1, found->second.framesPerSecond);
}

Picture Matrix::StoredPicture() const {
    Picture picture;
    const auto found = animations.find(static_cast<uint8_t>(_playing->id));
    if (found == animations.end() || found->second.frames.empty()) {
        return picture;
    }
    const Animation& animation = found->second;
    const size_t index =
        std::min(static_cast<size_t>(_seconds * animation.framesPerSecond), animation.frames.size() - 1);
    const auto frame = frames.find(animation.frames[index]);
    if (frame == frames.end()) {
        return picture;
    }
    for (int pixel = 0; pixel < kSide * kSide; ++pixel) {
        // Pixels run row by row but planes hold columns from the bottom up: pixel 10 is row 1,
        // column 2, so its bit is 2 * 8 + 6 = 22.
        const int bit = pixel % kSide * kSide + (kSide - 1 - pixel / kSide);
        size_t color = 0;
        for (size_t plane = 0; plane < frame->second.size(); ++plane) {
            color |= (frame->second[plane] >> bit & 1) << plane;
        }
        picture[pixel] = animation.palette[color];
    }
    return picture;
}

// Chevrons that run ahead while it drives; for any other id, rings that spread in a colour of its own.
Picture Matrix::BuiltInPicture() const {
    constexpr int kPeriod = 4;
    constexpr float kStepsPerSecond = 8;
    const int step = static_cast<int>(_seconds * kStepsPerSecond) % kPeriod;
    const auto fromCentre = [](int index) { return std::abs(2 * index - (kSide - 1)) / 2; };

    Picture picture;
    for (int pixel = 0; pixel < kSide * kSide; ++pixel) {
        const int row = pixel / kSide;
        const int across = fromCentre(pixel % kSide);
        // Adding kSide keeps the chevron band at 1 or more, as a negative remainder would match no
        // step. As the step grows, the lit band moves towards row 0, or outwards for rings.
        const int band = _playing->id == kDrivingAnimationId ? kSide + across - row : across + fromCentre(row);
        if (band % kPeriod == step) {
            picture[pixel] = kBuiltInColors[_playing->id % std::size(kBuiltInColors)];
        }
    }
    return picture;
}

}  // namespace Simulation
