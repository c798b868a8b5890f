#include "tools/bots/shooter_bot.h"

#include "engine/render/renderer.h"
#include "engine/render/stage.h"
#include "engine/scene/world.h"
#include "native/simulation/simulation.h"

namespace Tools {
namespace {

using Engine::Vec2;

constexpr int kFramesPerLook = 6;
constexpr float kLookSeconds = kFramesPerLook * Engine::Time::kFrameSeconds;

// What a player soon learns about the ship.
constexpr float kFullTiltDegrees = 30;
const Vec2 kReach{2.59f, 4.71f};
constexpr float kShipRadius = 0.4f;
constexpr float kShipLagSeconds = 0.3f;
constexpr float kBoltSpeed = 10;

const Vec2 kHome{0, -3.4f};
constexpr int kCrowdOfThreats = 14;
constexpr float kDangerWeight = 30;
const Vec2 kEmptyScreenPlace{360, 400};

}  // namespace

void ShooterBot::Act() {
    if (_frames++ % kFramesPerLook != 0) {
        return;
    }
    Look();
    const Vec2 goal = Goal();
    Vec2 best = goal;
    float lowestCost = kDangerWeight * DangerOnTheWayTo(goal);
    for (const float y : {-4.3f, -3.4f, -2.2f}) {
        for (float x = -2.5f; x <= 2.5f && lowestCost > 0; x += 0.5f) {
            const Vec2 place(x, y);
            if (const float cost = kDangerWeight * DangerOnTheWayTo(place) + glm::distance(place, goal);
                cost < lowestCost) {
                best = place;
                lowestCost = cost;
            }
        }
    }
    SteerTo(best);
    if (std::ssize(_threats) >= kCrowdOfThreats && _frames % (30 * kFramesPerLook) == 1) {
        Simulation::Shake(_robot);
    }
}

bool ShooterBot::PlayUntil(std::string_view what, float seconds) {
    for (float played = 0; played < seconds && !_driver.Shows(what) && !_driver.Shows("Game over");
         played += kLookSeconds) {
        for (int i = 0; i < kFramesPerLook; ++i) {
            Act();
            _driver.RunFrames();
        }
        if (_driver.Shows("Continue?*")) {
            _driver.TapAt(kEmptyScreenPlace);
        }
    }
    return _driver.Shows(what);
}

void ShooterBot::Use(Cheat cheat) {
    SteerTo({cheat == Cheat::Invulnerability ? kReach.x : 0, -kReach.y});
    _driver.Wait(1.5f);
    for (int i = 0; i < 3; ++i) {
        _driver.TapAt(kEmptyScreenPlace);
    }
}

void ShooterBot::Look() {
    _threats.clear();
    _targets.clear();
    _powerUps.clear();
    const auto seenBefore = std::exchange(_lastSeen, {});
    for (const Engine::Renderer* renderer : Engine::Use<Engine::Stage>().Renderers()) {
        const Engine::Object& object = renderer->Owner();
        const std::string& kind = object.GetLayer().Name();
        const bool isTarget = kind == "Enemy" || kind == "Hazard" || kind == "BossBody";
        const bool isShot = kind == "EnemyBullets" || kind == "Shrapnel";
        if (object.Tag() == "PlayerShip") {
            _ship = object.Position2D();
        }
        if (!(isTarget || isShot || kind == "Powerups") || !renderer->IsVisible()) {
            continue;
        }
        Thing thing{.position = object.Position2D(), .radius = renderer->Bounds().Size().x * (isShot ? 0.2f : 0.45f)};
        if (const auto before = seenBefore.find(renderer); before != seenBefore.end()) {
            thing.velocity = Engine::ClampLength((thing.position - before->second) / kLookSeconds, kBoltSpeed);
        }
        _lastSeen[renderer] = thing.position;
        (isTarget || isShot ? _threats : _powerUps).push_back(thing);
        if (kind == "Enemy") {
            _targets.push_back(thing);
        }
    }
}

// A power-up that is nearly down, or else the place from which a bolt will meet the handiest target.
Vec2 ShooterBot::Goal() const {
    for (const Thing& powerUp : _powerUps) {
        if (powerUp.position.y < -1) {
            return {powerUp.position.x, std::min(kHome.y, powerUp.position.y)};
        }
    }
    Vec2 goal = kHome;
    float leastEffort = std::numeric_limits<float>::max();
    for (const Thing& target : _targets) {
        const float height = target.position.y - _ship.y;
        const float x = target.position.x + target.velocity.x * (kShipLagSeconds + height / kBoltSpeed);
        if (const float effort = std::abs(x - _ship.x) + height / 2; height > 1 && effort < leastEffort) {
            goal.x = Engine::Clamp(x, -kReach.x, kReach.x);
            leastEffort = effort;
        }
    }
    return goal;
}

float ShooterBot::DangerOnTheWayTo(Vec2 place) const {
    float danger = 0;
    for (const Thing& threat : _threats) {
        if (std::abs(threat.position.y - place.y) > 4) {
            continue;
        }
        for (const float seconds : {0.15f, 0.3f, 0.45f, 0.6f, 0.8f}) {
            const Vec2 ship = Engine::Lerp(place, _ship, std::exp(-seconds / kShipLagSeconds));
            const float gap = glm::distance(threat.position + threat.velocity * seconds, ship);
            danger += std::max(0.0f, threat.radius + kShipRadius - gap) / (seconds + 0.5f);
        }
    }
    return danger;
}

void ShooterBot::SteerTo(Vec2 place) {
    const Vec2 tilt = place / kReach * kFullTiltDegrees;
    Simulation::Tilt(_robot, tilt.y, tilt.x);
}

}  // namespace Tools
