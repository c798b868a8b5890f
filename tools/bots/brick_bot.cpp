#include "tools/bots/brick_bot.h"

#include "engine/scene/world.h"
#include "native/simulation/simulation.h"

namespace Tools {
namespace {

using Engine::Vec2;
using Engine::World;
using ZorvikVune::OrbitLap::Brick;
using ZorvikVune::OrbitLap::Pickup;

// No quicker than a wrist.
constexpr float kMostDegreesPerSecond = 480;
constexpr float kGainPerSecond = 11;

// Where the ball's centre is at a bounce, as a share of the brick's distance from the middle.
constexpr float kContactShare = 0.88f;

// How far from its middle a brick is trusted to catch, as a share of its length.
constexpr float kReachShare = 0.25f;

// A pickup if one shows; else the middle, from where the ball takes longest to come back.
Vec2 Target() {
    for (const Pickup* pickup : World::Current().FindAll<Pickup>()) {
        if (pickup->Deployed()) {
            return pickup->Owner().Position2D();
        }
    }
    return {0, 0};
}

}  // namespace

void BrickBot::Start(Driver& driver) {
    driver.Play("include steps/connect.script\ninclude steps/open_games.script\ninclude steps/start_brick.script");
}

BrickBot::BrickBot(std::string robot)
    : _robot(std::move(robot)),
      _game(World::Current().FindFirst<ZorvikVune::OrbitLap::BreakoutManager>()),
      _ball(World::Current().FindFirst<ZorvikVune::OrbitLap::Ball>()) {}

void BrickBot::Act() const {
    const float rate = DegreesToTurn() * kGainPerSecond;
    Simulation::Twist(_robot, Engine::Clamp(rate, -kMostDegreesPerSecond, kMostDegreesPerSecond));
}

bool BrickBot::HasCollectedAPickup() const {
    return std::ranges::any_of(World::Current().FindAll<Pickup>(), &Pickup::IsActive);
}

// Counter-clockwise, to bring the nearest brick of the ball's colour into its way.
float BrickBot::DegreesToTurn() const {
    std::optional<float> least;
    if (_ball->Body().Velocity() == Vec2(0)) {
        return 0;
    }
    for (const Brick* brick : _game->Owner().GetAllInChildren<Brick>()) {
        if (brick->GetColor() == _ball->GetColor()) {
            // While the ring is still shrinking into view it is taken at the size that it will have.
            const float shrink = 1 / std::max(_game->Owner().Scale().x, 1.0f);
            const Vec2 place = brick->Owner().Position2D() * shrink;
            const float reach = brick->Size() * brick->Owner().Scale().x * shrink * kReachShare;
            const float heading = BestHeading(glm::length(place) * kContactShare, reach);
            const float turn = Engine::DeltaAngle(heading, Engine::HeadingOf(place));
            least = least && std::abs(*least) < std::abs(turn) ? least : turn;
        }
    }
    return least.value_or(0);
}

// Of the places where a brick would catch the ball, the one that sends it on nearest to the target.
float BrickBot::BestHeading(float radius, float reach) const {
    const Vec2 from = _ball->Owner().Position2D();
    const Vec2 way = Engine::Normalized(_ball->Body().Velocity());
    const float along = glm::dot(from, way);
    const float toRing = std::sqrt(std::max(along * along + radius * radius - glm::dot(from, from), 0.0f)) - along;
    const Vec2 arrival = from + way * toRing;

    const Vec2 wantedNormal = way - Engine::Normalized(Target() - arrival);
    const float slack = std::atan(reach / radius) * Engine::kRadToDeg;
    const float heading = Engine::HeadingOf(arrival);
    return heading + Engine::Clamp(Engine::DeltaAngle(heading, Engine::HeadingOf(wantedNormal)), -slack, slack);
}

}  // namespace Tools
