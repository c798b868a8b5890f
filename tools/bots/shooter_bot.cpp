#include "tools/bots/shooter_bot.h"

#include "desktop/bench/bench.h"
#include "engine/render/renderer.h"
#include "engine/render/stage.h"
#include "engine/scene/world.h"
#include "games/shooter/ship/player_control.h"
#include "native/simulation/simulation.h"

namespace Tools {
namespace {

using Engine::Vec2;

constexpr int kFramesPerLook = 6;
constexpr float kLookSeconds = kFramesPerLook * Engine::Time::kFrameSeconds;

// What a player soon learns about the ship.
constexpr float kFullTiltDegrees = 30;
// The ship's room, which keeps clear of the score at the top, of the flame at the bottom and of the wings at the sides:
// where a level robot holds it, and how far the ship reaches from there, up and down.
const Vec2 kMiddle{0, -0.78f};
const Vec2 kReach{2.29f, 4.0f};
constexpr float kReachDown = 3.315f;

// How far the ship goes for a tilt that far from level: less down than up.
Vec2 Reach(Vec2 tilt) {
    return {kReach.x, tilt.y < 0 ? kReachDown : kReach.y};
}
constexpr float kShipRadius = 0.4f;
constexpr float kShipLagSeconds = 0.3f;
constexpr float kBoltSpeed = 10;

// And on the bench's keys, which tilt the robot gently at first and faster the longer they are held.
constexpr float kKeyDeadDegrees = 1;
constexpr float kKeyFineDegreesPerSecond = 45;
constexpr float kKeyTopDegreesPerSecond = 180;
constexpr float kKeySpeedUpSeconds = 0.5f;
constexpr float kShipFollowSeconds = 0.14f;

const Vec2 kHome{0, -3.4f};
constexpr int kCrowdOfThreats = 14;
constexpr float kDangerWeight = 45;
const Vec2 kEmptyScreenPlace{360, 400};

// A first-timer's sweep: most of the way across and back, at an even pace, with a shake every so often.
constexpr float kSweepSeconds = 5;
constexpr float kSweepReach = 0.8f;
constexpr int kNaiveShakeFrames = 9 * Engine::Time::kFramesPerSecond;

// What a person at the keys dodges: whatever would come within this of the ship's side in the seconds ahead, until it
// is this far past; what hardly comes down it takes to come at this many units a second.
constexpr float kPersonDodgeGap = 0.3f;
constexpr float kPersonDodgeSeconds = 2.5f;
constexpr float kPersonPassedSeconds = 0.2f;
constexpr float kPersonSlowestClosing = 0.5f;
// Nearer than this to the edge it is heading for, it dodges the other way. It aims at targets this far above the ship
// at least, and one nearer than the gap across is in its sights.
constexpr float kPersonEdgeRoom = 0.6f;
constexpr float kPersonAimAbove = 1;
constexpr float kPersonAimGap = 0.4f;

// How far the keys lean the robot in the time that they are held.
float KeyDegreesIn(float seconds) {
    constexpr float kSpeedUp = (kKeyTopDegreesPerSecond - kKeyFineDegreesPerSecond) / kKeySpeedUpSeconds;
    const float speedingUp = std::min(seconds, kKeySpeedUpSeconds);
    return kKeyFineDegreesPerSecond * speedingUp + kSpeedUp * speedingUp * speedingUp / 2 +
           kKeyTopDegreesPerSecond * std::max(0.0f, seconds - kKeySpeedUpSeconds);
}

}  // namespace

ShooterBot::ShooterBot(Driver& driver, std::string robot, Player player, Hands hands)
    : _driver(driver),
      _robot(std::move(robot)),
      _player(player),
      _hands(player == Player::Person ? Hands::Keys : hands),
      _hand(driver, driver.Seed()) {}

void ShooterBot::Act() {
    const int frame = _frames++;
    if (_player == Player::Person) {
        if (!_hand.Act() && frame % kFramesPerLook == 0) {
            Look();
            if (const char key = PersonsKey(); key != 0) {
                _hand.Press(key);
            }
        }
        return;
    }
    if (_hands == Hands::Keys) {
        HoldKeys();
    }
    if (_player == Player::Idle || frame % kFramesPerLook != 0) {
        return;
    }
    Look();
    if (_player == Player::Naive) {
        SteerTo(SweepPlace());
        if (frame % kNaiveShakeFrames == kNaiveShakeFrames - kFramesPerLook) {
            Shake();
        }
        return;
    }
    SteerTo(SafestPlaceNear(Goal()));
    if (std::ssize(_threats) >= kCrowdOfThreats && frame % (30 * kFramesPerLook) == 0) {
        Shake();
    }
}

bool ShooterBot::PlayUntil(std::string_view what, float seconds) {
    for (float played = 0; played < seconds && !_driver.Shows(what) && !_driver.Shows("Score *");
         played += kLookSeconds) {
        for (int i = 0; i < kFramesPerLook; ++i) {
            Act();
            _driver.RunFrames();
        }
        if (_player != Player::Idle && _driver.Shows("Continue?*")) {
            _driver.TapAt(kEmptyScreenPlace);
        }
    }
    return _driver.Shows(what);
}

float ShooterBot::PlayWhileAlive(float seconds) {
    const Engine::Ref ship(Engine::World::Current().FindFirst<VozarIzudo::PlayerControl>());
    const float start = SecondsPlayed();
    while (ship && !ship->IsDead() && SecondsPlayed() - start < seconds) {
        Act();
        _driver.RunFrames();
    }
    return SecondsPlayed() - start;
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
        // A bolt's picture is mostly glow, but it is given a wide berth all the same.
        Thing thing{.position = object.Position2D(), .radius = renderer->Bounds().Size().x * (isShot ? 0.35f : 0.45f)};
        if (const auto before = seenBefore.find(renderer); before != seenBefore.end()) {
            thing.velocity = Engine::ClampLength((thing.position - before->second) / kLookSeconds, kBoltSpeed);
        }
        _lastSeen[renderer] = thing.position;
        (isTarget || isShot ? _threats : _powerUps).push_back(thing);
        if (kind == "Enemy") {
            _targets.push_back(thing);
        }
    }
    _tilt = Tilt();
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

// By hand the ship closes in on a place ever more slowly; on the keys it goes at their pace, which grows while they
// are held, once the ship has caught up with the robot.
Vec2 ShooterBot::ShipOnTheWayTo(Vec2 place, float seconds) const {
    if (_hands == Hands::Robot) {
        return Engine::Lerp(place, _ship, std::exp(-seconds / kShipLagSeconds));
    }
    const Vec2 aim = kMiddle + _tilt / kFullTiltDegrees * Reach(_tilt);
    const Vec2 covered = KeyDegreesIn(seconds) / kFullTiltDegrees * Reach(place - aim);
    const Vec2 keyAim = aim + glm::clamp(place - aim, -covered, covered);
    return Engine::Lerp(keyAim, _ship, std::exp(-seconds / kShipFollowSeconds));
}

Vec2 ShooterBot::SweepPlace() const {
    const float phase = std::fmod(SecondsPlayed() / kSweepSeconds, 1.0f);
    return {kReach.x * kSweepReach * (1 - 4 * std::abs(phase - 0.5f)), kHome.y};
}

float ShooterBot::DangerOnTheWayTo(Vec2 place) const {
    float danger = 0;
    for (const Thing& threat : _threats) {
        if (std::abs(threat.position.y - place.y) > 4) {
            continue;
        }
        for (const float seconds : {0.15f, 0.3f, 0.45f, 0.6f, 0.8f}) {
            const Vec2 ship = ShipOnTheWayTo(place, seconds);
            const float gap = glm::distance(threat.position + threat.velocity * seconds, ship);
            danger += std::max(0.0f, threat.radius + kShipRadius - gap) / (seconds + 0.5f);
        }
    }
    return danger;
}

// When the way to the goal is not clear, the place nearest it that is, among rows of places a quarter unit apart.
Vec2 ShooterBot::SafestPlaceNear(Vec2 goal) const {
    Vec2 best = goal;
    float lowestCost = kDangerWeight * DangerOnTheWayTo(goal);
    for (const float y : {-4.3f, -3.85f, -3.4f, -2.8f, -2.2f}) {
        for (float x = -2.25f; x <= 2.25f && lowestCost > 0; x += 0.25f) {
            const Vec2 place(x, y);
            if (const float cost = kDangerWeight * DangerOnTheWayTo(place) + glm::distance(place, goal);
                cost < lowestCost) {
                best = place;
                lowestCost = cost;
            }
        }
    }
    return best;
}

// By hand the robot goes straight to the tilt; on the keys it leans there at the keys' pace.
void ShooterBot::SteerTo(Vec2 place) {
    const Vec2 tilt =
        glm::clamp((place - kMiddle) / Reach(place - kMiddle) * kFullTiltDegrees, -kFullTiltDegrees, kFullTiltDegrees);
    if (_hands == Hands::Robot) {
        Simulation::Tilt(_robot, tilt.y, tilt.x);
        return;
    }
    _keyTilt = tilt;
}

// The robot's roll and pitch, as the bench shows it.
Vec2 ShooterBot::Tilt() const {
    const Simulation::RobotSnapshot robot = Simulation::Snapshot(_robot);
    return {robot.roll, robot.pitch};
}

// Holds the keys that lean the robot toward the tilt wanted, and lets go of them as the bench shows it nearly there:
// within half a frame's lean at the pace it has got up to, so that a fast lean does not overshoot.
void ShooterBot::HoldKeys() {
    const Vec2 tilt = Tilt();
    const Vec2 wanted = _keyTilt - tilt;
    const Vec2 step = glm::abs(tilt - std::exchange(_heldTilt, tilt));
    Desktop::Bench& bench = _driver.GetDesk().GetBench();
    constexpr std::array<std::pair<char, char>, 2> kKeys{{{'A', 'D'}, {'S', 'W'}}};
    for (const int axis : {0, 1}) {
        const float dead = std::max(kKeyDeadDegrees, step[axis] / 2);
        bench.SetKey(kKeys[axis].first, wanted[axis] < -dead);
        bench.SetKey(kKeys[axis].second, wanted[axis] > dead);
    }
}

// Away from what is coming at the ship, soonest first; else toward the target nearest across.
char ShooterBot::PersonsKey() const {
    float soonest = kPersonDodgeSeconds;
    std::optional<float> dodgeFrom;
    for (const Thing& threat : _threats) {
        const float closing = std::max(-threat.velocity.y, kPersonSlowestClosing);
        const float seconds = (threat.position.y - _ship.y) / closing;
        const float x = threat.position.x + threat.velocity.x * std::max(seconds, 0.0f);
        if (seconds > -kPersonPassedSeconds && seconds < soonest &&
            std::abs(x - _ship.x) < threat.radius + kShipRadius + kPersonDodgeGap) {
            soonest = seconds;
            dodgeFrom = x;
        }
    }
    if (dodgeFrom) {
        const bool left = *dodgeFrom > _ship.x;
        const bool cornered = left ? _ship.x < -kReach.x + kPersonEdgeRoom : _ship.x > kReach.x - kPersonEdgeRoom;
        return left != cornered ? 'A' : 'D';
    }
    std::optional<float> aimAt;
    for (const Thing& target : _targets) {
        if (target.position.y > _ship.y + kPersonAimAbove &&
            (!aimAt || std::abs(target.position.x - _ship.x) < std::abs(*aimAt))) {
            aimAt = target.position.x - _ship.x;
        }
    }
    if (aimAt && std::abs(*aimAt) > kPersonAimGap) {
        return *aimAt < 0 ? 'A' : 'D';
    }
    return 0;
}

void ShooterBot::Shake() {
    if (_hands == Hands::Robot) {
        Simulation::Shake(_robot);
        return;
    }
    Desktop::Bench& bench = _driver.GetDesk().GetBench();
    bench.SetKey('F', true);
    bench.SetKey('F', false);
}

}  // namespace Tools
