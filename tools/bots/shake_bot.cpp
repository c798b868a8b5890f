#include "tools/bots/shake_bot.h"

#include <vector>

#include "engine/scene/world.h"
#include "native/simulation/simulation.h"

namespace Tools {
namespace {

// A launch, in degrees clockwise from up, and the seconds after it at which to swap the colour.
struct Shot {
    float heading;
    std::vector<float> swaps;
};

// A level with magnets takes several shots.
const std::vector<std::vector<Shot>> kSolutions = {
    {{18.2f}},                        // First shake
    {{48.5f}},                        // Rebound
    {{0, {1}}},                       // Black and white
    {{45}},                           // Small change
    {{60.8f}},                        // This way
    {{55}, {-51.3f}, {59}},           // Attraction
    {{0}},                            // Knock knock
    {{26.6f, {2.05f}}},               // Wet paint
    {{18, {0.9f}}},                   // High voltage
    {{43}},                           // Two at once
    {{50, {1.3f, 2.75f}}},            // Zigzag
    {{0, {0.6f}}, {62.7f, {0.65f}}},  // Wrong turn
    {{45.2f}, {-42.5f, {1}}},         // Revolving door
    {{71.6f}, {-60, {1.65f}}},        // Grand finale
};

constexpr float kOnTargetDegrees = 0.3f;
constexpr int kSteadyFrames = 8;
constexpr float kTwistPerDegree = 14;
constexpr float kFastestTwist = 300;  // Degrees a second.
constexpr float kRestSeconds = 0.5f;  // After a shake, before the next launch or hint.

}  // namespace

int ShakeBot::LevelCount() {
    return static_cast<int>(kSolutions.size());
}

ShakeBot::ShakeBot(std::string robot, Error error)
    : _robot(std::move(robot)),
      _error(error),
      _game(Engine::World::Current().FindFirst<shakedown::ShakeDownManager>()) {}

void ShakeBot::Act() {
    _sinceShake += Engine::Time::kFrameSeconds;
    if (_game->Ball() && _ball != _game->Ball()) {
        _ball = _game->Ball();
        _shotsMade = 0;
        ++_attempts;
    }
    if (_game->HintPaused() && _sinceShake > kRestSeconds) {
        Shake();
    }
    if (!_game->Ball() || _game->Paused() || !_game->IsCurtainOpen()) {
        return;
    }
    _sinceLaunch += Engine::Time::kFrameSeconds;
    const auto& shots = kSolutions.at(static_cast<std::size_t>(_game->CurrentLevelIndex()));
    if (_ball->IsFirstShake()) {
        if (_shotsMade < shots.size() && _sinceShake > kRestSeconds) {
            Aim(shots[_shotsMade].heading + _error.degrees);
        }
    } else if (_shotsMade > 0) {
        const auto& swaps = shots[_shotsMade - 1].swaps;
        if (_swapsMade < swaps.size() && _sinceLaunch >= swaps[_swapsMade] + _error.seconds) {
            ++_swapsMade;
            Shake();
        }
    }
}

void ShakeBot::Aim(float heading) {
    const float turn = Engine::DeltaAngle(_ball->Owner().Angle(), -heading);
    const bool onTarget = std::abs(turn) < kOnTargetDegrees;
    Simulation::Twist(_robot, onTarget ? 0 : Engine::Clamp(turn * kTwistPerDegree, -kFastestTwist, kFastestTwist));
    _steadyFrames = onTarget ? _steadyFrames + 1 : 0;
    if (_steadyFrames >= kSteadyFrames) {
        Shake();
        ++_shotsMade;
        _swapsMade = 0;
        _steadyFrames = 0;
        _sinceLaunch = 0;
    }
}

void ShakeBot::Shake() {
    Simulation::Shake(_robot);
    _sinceShake = 0;
}

}  // namespace Tools
