/*
 * Keeps one global clock that moves on by 1/60 s a frame, times the scale, and by 0.02 s a physics
 * step. BeginFrame comes first, then NextStep until it returns false; stopping earlier leaves Now
 * and Delta on step time. At scale 1, six frames make 0.1 s and five steps.
 */
#include "engine/core/time.h"

#include <algorithm>

namespace Engine::Time {
namespace {

constexpr double kExactFrameSeconds = 1.0 / kFramesPerSecond;
constexpr double kExactStepSeconds = 0.02;
// Sixtieths added up can fall a hair short of a multiple of 0.02; without this slack such a step
// would come a frame late.
constexpr double kRoundingSeconds = 1e-7;

struct Clock {
    std::int64_t frames = 0;
    std::int64_t steps = 0;
    double scaled = 0;
    double skipped = 0;
    float delta = kFrameSeconds;
    float scale = 1;
    bool inStep = false;
    std::optional<WallTime> wallStart;
};

Clock state;

double LastStepTime() {
    return static_cast<double>(state.steps) * kExactStepSeconds;
}

}  // namespace

double Now() {
    return state.inStep ? LastStepTime() : state.scaled;
}

float Delta() {
    return state.inStep ? kStepSeconds : state.delta;
}

double RealNow() {
    // Multiplied rather than summed, so that rounding does not build up over a long run.
    return static_cast<double>(state.frames) * kExactFrameSeconds + state.skipped;
}

float RealDelta() {
    return kFrameSeconds;
}

WallTime Wall() {
    if (!state.wallStart) {
        return std::chrono::system_clock::now();
    }
    return *state.wallStart + std::chrono::duration_cast<WallTime::duration>(std::chrono::duration<double>(RealNow()));
}

std::int64_t FrameCount() {
    return state.frames;
}

std::int64_t StepCount() {
    return state.steps;
}

bool InStep() {
    return state.inStep;
}

float Scale() {
    return state.scale;
}

void SetScale(float scale) {
    // Counts from the next BeginFrame on. At 0, scaled time stands still while real time goes on.
    state.scale = std::max(scale, 0.0f);
}

float StepFraction() {
    // After two frames and one step at scale 1 this is (0.0333 - 0.02) / 0.02, about 0.67. While
    // steps are still due it would pass 1, hence the clamp.
    return std::clamp(static_cast<float>((state.scaled - LastStepTime()) / kExactStepSeconds), 0.0f, 1.0f);
}

void Drive::Reset(std::optional<WallTime> wallStart) {
    state = {.wallStart = wallStart};
}

void Drive::BeginFrame() {
    ++state.frames;
    state.delta = kFrameSeconds * state.scale;
    state.scaled += kExactFrameSeconds * state.scale;
}

bool Drive::NextStep() {
    state.inStep = LastStepTime() + kExactStepSeconds <= state.scaled + kRoundingSeconds;
    if (state.inStep) {
        ++state.steps;
    }
    return state.inStep;
}

void Drive::SkipReal(double seconds) {
    state.skipped += seconds;
}

}  // namespace Engine::Time
