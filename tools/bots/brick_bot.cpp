#include "tools/bots/brick_bot.h"

#include <cmath>
#include <limits>
#include <ranges>

#include "desktop/bench/bench.h"
#include "engine/scene/world.h"
#include "games/brick/gravity_well.h"
#include "native/simulation/simulation.h"

namespace Tools {
namespace {

using Engine::Vec2;
using Engine::World;
using ZorvikVune::OrbitLap::Brick;
using ZorvikVune::OrbitLap::BrickShield;
using ZorvikVune::OrbitLap::GravityWell;
using ZorvikVune::OrbitLap::Pickup;
using ZorvikVune::OrbitLap::PowerUp;

// No quicker than a wrist.
constexpr float kMostDegreesPerSecond = 480;
constexpr float kGainPerSecond = 11;

// Where the ball's centre is at a bounce, as a share of the brick's distance from the middle.
constexpr float kContactShare = 0.88f;

// How the eye follows a flight ahead.
constexpr float kFlightStepSeconds = 0.01f;
constexpr float kLongestFlightSeconds = 3;
constexpr float kWellNearest = 0.167f;
constexpr float kWellLearningDistance = 0.6f;
constexpr float kWellLearningShare = 0.1f;
constexpr float kMostWellPull = 10;

// Colours that move on at least this often are spinning; they may have stopped when they have stood still for so many
// of their steps.
constexpr float kLongestSpinSeconds = 2;
constexpr float kSpinPatience = 1.08f;

// What a bounce is worth, in seconds of flight: the more, the more time to turn the ring for the next.
constexpr int kBounceChoices = 9;
constexpr float kPickupReach = 0.45f;
constexpr float kHelpWorthSeconds = 1.5f;
constexpr float kHindranceCostSeconds = 3;
constexpr float kOffCentreCostSeconds = 0.2f;

// How far from its middle a brick is trusted to catch, as a share of its length.
constexpr float kReachShare = 0.25f;

// A ball that seems to move further than this in a frame was put back in the middle.
constexpr float kJumpUnits = 0.5f;

// A first-timer's sweeps: a steady rate, for a while one way and then the other.
constexpr float kSweepDegreesPerSecond = 120;
constexpr float kShortestSweepSeconds = 0.6f;
constexpr float kLongestSweepSeconds = 2.5f;
constexpr float kRandomTwistChance = 0.3f;

// At the keys. A hand lets go of a twist early, since the ring goes on turning for a moment; a turn this near is left
// to the slow twist, one within its coast to a push of the quick twist for a few frames, in which it is still gentle,
// and one nearer still alone. After a push the hand waits for the ring to come to rest.
constexpr float kCoastSeconds = 0.05f;
constexpr float kSlowTwistDegrees = 15;
constexpr float kCloseEnoughDegrees = 1;
constexpr int kTapRestFrames = 6;

// A person looks up this often while its hand is free, and judges where the ball will meet the ring to within about
// this many degrees.
constexpr int kPersonFramesPerLook = 6;
constexpr float kPersonAimErrorDegrees = 12;

Vec2 DrawnPosition(const Engine::Object& object) {
    return Vec2(object.DrawMatrix()[3]);
}

}  // namespace

void BrickBot::Start(Driver& driver) {
    driver.Play("include steps/connect.script\ninclude steps/open_games.script\ninclude steps/start_brick.script");
}

BrickBot::BrickBot(Driver& driver, Player player, std::string robot)
    : _driver(driver),
      _player(player),
      _robot(std::move(robot)),
      _game(World::Current().FindFirst<ZorvikVune::OrbitLap::BreakoutManager>()),
      _ball(World::Current().FindFirst<ZorvikVune::OrbitLap::Ball>()),
      _random(static_cast<std::minstd_rand::result_type>(driver.Seed()) + 1),
      _hand(driver, driver.Seed()) {}

BrickBot::~BrickBot() {
    HoldKey(0);
    Simulation::Twist(_robot, 0);
}

void BrickBot::Act() {
    Look();
    LookAtRing();
    switch (_player) {
        case Player::Idle:
            break;
        case Player::Naive:
            Sweep();
            break;
        case Player::Skilled:
            Twist(DegreesToTurn() * kGainPerSecond);
            break;
        case Player::Keyboard:
            PressKeysToTurn(DegreesToTurn());
            break;
        case Player::Person:
            ActAsPerson();
            break;
    }
}

// Once the hand is free and the ring has come to rest, the person sees how far the last hold turned it.
void BrickBot::ActAsPerson() {
    if (_hand.Act() || ++_framesSinceLook < kPersonFramesPerLook) {
        return;
    }
    _framesSinceLook = 0;
    const float angle = _game->Owner().Angle();
    if (std::exchange(_learning, false)) {
        _sense.Learn(_hand, Engine::DeltaAngle(_angleAtPress, angle));
    }
    if (_ballVelocity == Vec2(0)) {
        return;
    }
    const float degrees = DegreesToTurn(false) + std::normal_distribution(0.0f, kPersonAimErrorDegrees)(_hand.Random());
    const bool counterClockwise = degrees > 0;
    if (_sense.QuickHoldFor(degrees) >= PersonsHand::kShortestHoldSeconds) {
        _hand.Press(counterClockwise ? 'Q' : 'E', _sense.QuickHoldFor(degrees));
    } else if (_sense.FineHoldFor(degrees) >= PersonsHand::kShortestHoldSeconds) {
        _hand.Press(counterClockwise ? 'Z' : 'C', _sense.FineHoldFor(degrees));
    } else if (std::abs(degrees) > _sense.TapDegrees() / 2) {
        _hand.Tap(counterClockwise ? 'Z' : 'C');
    } else {
        return;
    }
    _learning = true;
    _angleAtPress = angle;
}

bool BrickBot::PlayUntil(const std::function<bool()>& done, float seconds) {
    return _driver.WaitFor(
        [&] {
            Act();
            return done();
        },
        seconds);
}

// Within a trip the score only grows and the rings only go on; a lost ball takes both back to the start.
BrickBot::Trip BrickBot::PlayTrip(float mostSeconds) {
    const auto& hub = *World::Current().FindFirst<ZorvikVune::GameState>();
    const int ringCount = static_cast<int>(ZorvikVune::OrbitLap::kLevels.size());
    Trip trip;
    int ring = _game->Level();
    const auto frames = _driver.FramesRun();
    const bool ended = PlayUntil(
        [&] {
            trip.lost = hub.Score() < trip.score;
            if (trip.lost || _game->Level() < ring) {
                return true;
            }
            ring = _game->Level();
            trip.score = hub.Score();
            return false;
        },
        mostSeconds);
    trip.ringsCleared = ended && !trip.lost ? ringCount : ring - 1;
    trip.seconds = static_cast<float>(_driver.FramesRun() - frames) * Engine::Time::kFrameSeconds;
    return trip;
}

bool BrickBot::HasCollectedAPickup() const {
    return std::ranges::any_of(World::Current().FindAll<Pickup>(), &Pickup::IsActive);
}

// How many times the ring's colours move on before so many seconds have passed, while they spin.
int BrickBot::SpinsBefore(float seconds) const {
    if (_spinPeriod == 0 || _secondsSinceSpin > _spinPeriod * kSpinPatience) {
        return 0;
    }
    return static_cast<int>((_secondsSinceSpin + seconds) / _spinPeriod);
}

// The ring's bricks in their order round it, and their colours; when each has taken the colour of a neighbour, the
// colours spin, and the eye learns which way and how often.
void BrickBot::LookAtRing() {
    std::vector<SeenBrick> ring;
    for (const Brick* brick : _game->Owner().GetAllInChildren<Brick>()) {
        ring.push_back({brick, brick->GetColor()});
    }
    std::ranges::sort(ring, {}, [](const SeenBrick& seen) { return seen.brick->Owner().LocalAngle(); });

    _secondsSinceSpin += Engine::Time::kFrameSeconds;
    const int count = static_cast<int>(ring.size());
    const bool same = std::ranges::equal(ring, _ring, {}, &SeenBrick::brick, &SeenBrick::brick);
    const bool changed = !std::ranges::equal(ring, _ring, {}, &SeenBrick::color, &SeenBrick::color);
    for (const int step : {1, -1}) {
        const auto moved = [&](int i) { return ring[i].color == _ring[((i + step) % count + count) % count].color; };
        if (same && changed && count > 1 && std::ranges::all_of(std::views::iota(0, count), moved)) {
            _spinPeriod = _secondsSinceSpin < kLongestSpinSeconds ? _secondsSinceSpin : _spinPeriod;
            _spinStep = step;
            _secondsSinceSpin = 0;
        }
    }
    _ring = std::move(ring);
}

// The ball's way is what two frames show of it. Where it bends while the well shows, the eye learns how hard the well
// pulls.
void BrickBot::Look() {
    const Vec2 seen = DrawnPosition(_ball->Owner());
    const Vec2 moved = _ballSeen ? seen - *_ballSeen : Vec2(0);
    const Vec2 velocity = glm::length(moved) < kJumpUnits ? moved / Engine::Time::kFrameSeconds : Vec2(0);
    const auto* well = World::Current().FindFirst<GravityWell>();
    _wellShows = well && well->Owner().Require<Engine::ShapeRenderer>().IsEnabled();
    const float distance = glm::length(seen);
    if (_wellShows && velocity != Vec2(0) && _ballVelocity != Vec2(0) && distance > kWellLearningDistance) {
        const Vec2 bend = (velocity - _ballVelocity) / Engine::Time::kFrameSeconds;
        const float pull = std::max(glm::dot(bend, -seen / distance), 0.0f) * distance * distance;
        _wellPull = std::lerp(_wellPull, std::min(pull, kMostWellPull), kWellLearningShare);
    }
    _ballVelocity = velocity;
    _ballSeen = seen;
}

BrickBot::Flight BrickBot::Fly(Vec2 from, Vec2 velocity, float radius) const {
    const float ballRadius = _ball->Owner().Require<Engine::ShapeRenderer>().Size().x / 2;
    const auto* well = World::Current().FindFirst<GravityWell>();
    const float core = _wellShows ? well->Owner().Require<Engine::ShapeRenderer>().Size().x / 2 + ballRadius : 0;

    struct Piece {
        Vec2 middle;
        Vec2 along;
        float halfLength;
        float reach;
    };
    std::vector<Piece> pieces;
    for (const Brick* piece : World::Current().FindFirst<BrickShield>()->Owner().GetAllInChildren<Brick>()) {
        if (piece->IsShown()) {
            const float scale = piece->Owner().Scale().x;
            pieces.push_back({DrawnPosition(piece->Owner()), Engine::Rotated({1, 0}, piece->Owner().Angle()),
                              piece->Size() * scale / 2, piece->Height() * scale / 2 + ballRadius});
        }
    }

    Flight flight{from, velocity, 0};
    Vec2& p = flight.arrival;
    Vec2& v = flight.velocity;
    for (; flight.seconds < kLongestFlightSeconds; flight.seconds += kFlightStepSeconds) {
        if (core > 0) {
            const float distance = std::max(glm::length(p), kWellNearest);
            v -= p / distance * _wellPull / (distance * distance) * kFlightStepSeconds;
        }
        const Vec2 next = p + v * kFlightStepSeconds;
        if (glm::length(next) >= radius) {
            // The last bit of the way, to where it reaches the ring.
            const float along = glm::dot(p, v) / glm::dot(v, v);
            const float rest =
                std::sqrt(std::max(along * along + (radius * radius - glm::dot(p, p)) / glm::dot(v, v), 0.0f)) - along;
            p += v * rest;
            flight.seconds += rest;
            return flight;
        }
        p = next;
        if (glm::length(p) < core && glm::dot(v, p) < 0) {
            v = glm::reflect(v, Engine::Normalized(p));
        }
        for (const Piece& piece : pieces) {
            // A capsule: round at its ends.
            const float side =
                Engine::Clamp(glm::dot(p - piece.middle, piece.along), -piece.halfLength, piece.halfLength);
            const Vec2 away = p - (piece.middle + piece.along * side);
            if (glm::length(away) < piece.reach && glm::dot(v, away) < 0) {
                v = glm::reflect(v, Engine::Normalized(away));
            }
        }
    }
    return flight;
}

// How much a bounce that sends the ball on from there is worth: a long flight, and one through a help that shows
// rather than through a hindrance.
float BrickBot::Worth(Vec2 from, Vec2 velocity, float radius) const {
    float worth = Fly(from, velocity, radius).seconds;
    for (const Pickup* pickup : World::Current().FindAll<Pickup>()) {
        if (pickup->Deployed()) {
            const Vec2 place = DrawnPosition(pickup->Owner());
            const Vec2 way = Engine::Normalized(velocity);
            const float along = glm::dot(place - from, way);
            const float miss = glm::length(place - from - way * along);
            if (along > 0 && miss < kPickupReach) {
                worth += pickup->Owner().Get<PowerUp>() ? kHelpWorthSeconds : -kHindranceCostSeconds;
            }
        }
    }
    return worth;
}

// Counter-clockwise, to bring the nearest brick of the ball's colour into its way, a little to one side of the middle
// where the bounce is worth most; or, roughly, to its middle.
float BrickBot::DegreesToTurn(bool choosingTheBounce) const {
    if (_ballVelocity == Vec2(0)) {
        return 0;
    }
    // While the ring is still shrinking into view it is taken at the size that it will have.
    const float shrink = 1 / std::max(_game->Owner().Scale().x, 1.0f);
    const Brick* nearest = nullptr;
    float least = 0;
    std::optional<Flight> flight;
    const int count = static_cast<int>(_ring.size());
    for (int i = 0; i < count; ++i) {
        const Brick* brick = _ring[i].brick;
        const Vec2 place = DrawnPosition(brick->Owner()) * shrink;
        flight = flight ? flight : Fly(*_ballSeen, _ballVelocity, glm::length(place) * kContactShare);
        if (_ring[(i + SpinsBefore(flight->seconds) * _spinStep % count + count) % count].color != _ball->GetColor()) {
            continue;
        }
        const float turn = Engine::DeltaAngle(Engine::HeadingOf(flight->arrival), Engine::HeadingOf(place));
        if (!nearest || std::abs(turn) < std::abs(least)) {
            nearest = brick;
            least = turn;
        }
    }
    if (!nearest || !choosingTheBounce) {
        return least;
    }

    const Vec2 place = DrawnPosition(nearest->Owner()) * shrink;
    const float radius = glm::length(place) * kContactShare;
    const float reach = nearest->Size() * nearest->Owner().Scale().x * shrink * kReachShare;
    const float slack = std::atan(reach / radius) * Engine::kRadToDeg;
    const Vec2 out = Engine::Normalized(flight->arrival);
    float bestOffset = 0;
    float bestWorth = -std::numeric_limits<float>::infinity();
    for (int i = 0; i < kBounceChoices; ++i) {
        const float offset = slack * (2.0f * static_cast<float>(i) / (kBounceChoices - 1) - 1);
        // Headings go clockwise.
        const Vec2 bounced = glm::reflect(flight->velocity, Engine::Rotated(out, -offset));
        const float worth = Worth(flight->arrival, bounced, radius) - kOffCentreCostSeconds * std::abs(offset) / slack;
        if (worth > bestWorth) {
            bestWorth = worth;
            bestOffset = offset;
        }
    }
    return least - bestOffset;
}

void BrickBot::Sweep() {
    _sweepSecondsLeft -= Engine::Time::kFrameSeconds;
    if (_sweepSecondsLeft > 0) {
        return;
    }
    std::uniform_real_distribution<float> share(0, 1);
    _sweepSecondsLeft = std::lerp(kShortestSweepSeconds, kLongestSweepSeconds, share(_random));
    if (share(_random) < kRandomTwistChance) {
        _sweepRate = std::lerp(-kMostDegreesPerSecond, kMostDegreesPerSecond, share(_random));
        _sweepSecondsLeft /= 3;
    } else {
        _sweepRate = _sweepRate > 0 ? -kSweepDegreesPerSecond : kSweepDegreesPerSecond;
    }
    Twist(_sweepRate);
}

void BrickBot::Twist(float degreesPerSecond) {
    Simulation::Twist(_robot, Engine::Clamp(degreesPerSecond, -kMostDegreesPerSecond, kMostDegreesPerSecond));
}

// Q turns the ring counter-clockwise and E clockwise, each from a gentle start; Z and C creep the same ways.
void BrickBot::PressKeysToTurn(float degrees) {
    const bool counterClockwise = degrees > 0;
    const char quick = counterClockwise ? 'Q' : 'E';
    _quickSeconds = _heldKey == quick ? _quickSeconds + Engine::Time::kFrameSeconds : 0;
    const float quickRate = Desktop::Bench::QuickTwistRate(_quickSeconds);
    // A push of the quick twist is held for its frames, whatever the ring does meanwhile.
    if (_pushFrames > 0) {
        --_pushFrames;
        return;
    }
    if (_tapRestFrames > 0) {
        --_tapRestFrames;
        HoldKey(0);
    } else if (std::abs(degrees) > std::max(kSlowTwistDegrees, quickRate * kCoastSeconds)) {
        HoldKey(quick);
    } else if (std::abs(degrees) > Desktop::Bench::kFineTwistDegreesPerSecond * kCoastSeconds) {
        HoldKey(counterClockwise ? 'Z' : 'C');
    } else if (std::abs(degrees) > kCloseEnoughDegrees) {
        HoldKey(quick);
        int frames = 1;
        while (Desktop::Bench::QuickTwistDegrees(Engine::Time::kFrameSeconds * static_cast<float>(frames)) <
               std::abs(degrees)) {
            ++frames;
        }
        _pushFrames = frames - 1;
        _tapRestFrames = kTapRestFrames;
    } else {
        HoldKey(0);
    }
}

void BrickBot::HoldKey(char key) {
    Desktop::Bench& bench = _driver.GetDesk().GetBench();
    if (_heldKey != key && _heldKey != 0) {
        bench.SetKey(_heldKey, false);
    }
    if (key != 0) {
        bench.SetKey(key, true);
    }
    _heldKey = key;
}

}  // namespace Tools
