#pragma once

#include "engine/core/math.h"
#include "native/simulation/simulation.h"

// Where things are on the bench, in the units of the phone's screen, from the bench's bottom left.
namespace Desktop::BenchLayout {

using Engine::Box;
using Engine::Vec2;

inline const Box kPanel{{0, 0}, {640, 1280}};
inline const Box kHeading{{40, 1180}, {600, 1250}};
inline const Box kFloor{{40, 612}, {600, 1172}};
inline const Box kReadings{{40, 496}, {600, 596}};
inline const Box kKeyRows{{40, 196}, {600, 484}};
inline const Box kVoiceRow{{40, 116}, {600, 188}};
inline const Box kButtons{{40, 36}, {600, 100}};

inline const Box kLoudnessSlider{{150, 116}, {360, 188}};
inline const Box kPitchSlider{{390, 116}, {600, 188}};

// Covers the foot of the floor while the app has the phone's settings open.
inline const Box kAllowButton{{120, 636}, {520, 700}};
// Covers the head of the floor while it says that a page could not be opened.
inline const Box kUnopenedPageNotice{{80, 1092}, {560, 1156}};

inline constexpr float kUnitsPerMetre = 560 / Simulation::kFloorSideMetres;
inline constexpr float kRobotRadius = Simulation::kRobotRadiusMetres * kUnitsPerMetre;
// Between the selected robot and the ring round it.
inline constexpr float kRingGap = 14;

inline float RadiusOf(Simulation::Model model) {
    return model == Simulation::Model::Vune ? 0.82f * kRobotRadius : kRobotRadius;
}

// All of a robot and of its ring shows on the floor, even at a wall.
inline constexpr float kPlaceInset = kRobotRadius + 16;
inline Vec2 PlaceOf(const Simulation::RobotSnapshot& robot) {
    return glm::clamp(kFloor.Center() + Vec2(robot.x, robot.y) * kUnitsPerMetre, kFloor.min + kPlaceInset,
                      kFloor.max - kPlaceInset);
}

// One of three equal boxes side by side.
inline Box Third(const Box& row, int index) {
    constexpr float kGap = 14;
    const float width = (row.Size().x - 2 * kGap) / 3;
    const float left = row.min.x + static_cast<float>(index) * (width + kGap);
    return {{left, row.min.y}, {left + width, row.max.y}};
}

}  // namespace Desktop::BenchLayout
