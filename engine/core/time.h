#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

// The one clock. It moves a fixed amount each frame, so a run does not depend on how fast the machine is.
namespace Engine::Time {

inline constexpr int kFramesPerSecond = 60;
inline constexpr float kFrameSeconds = 1.0f / kFramesPerSecond;
inline constexpr float kStepSeconds = 0.02f;

using WallTime = std::chrono::system_clock::time_point;

// Scaled seconds since the start, and those of this frame. Inside a physics step both are the step's.
double Now();
float Delta();

// The same, whatever the scale.
double RealNow();
float RealDelta();

WallTime Wall();
std::int64_t FrameCount();
std::int64_t StepCount();
bool InStep();

float Scale();
void SetScale(float scale);

// How far the frame lies between the last physics step and the next, 0 to 1.
float StepFraction();

// What the world drives the clock with.
namespace Drive {

// With a start, the wall clock is stepped from there; without, it is the system's.
void Reset(std::optional<WallTime> wallStart);
void BeginFrame();

// Enters the next physics step if one is due; otherwise goes back to frame time and returns false.
bool NextStep();

// Real time that passed with no frames, as in the background.
void SkipReal(double seconds);

}  // namespace Drive
}  // namespace Engine::Time
