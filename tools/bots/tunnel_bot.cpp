#include "tools/bots/tunnel_bot.h"

#include <vector>

#include "engine/scene/world.h"
#include "games/tunnel/player/player.h"
#include "games/tunnel/track/speed_pads.h"
#include "games/tunnel/track/stars.h"
#include "games/tunnel/track/wall.h"
#include "native/simulation/simulation.h"

namespace Tools {
namespace {

using namespace ZorvikVune::Games::Rivizaru;

constexpr float kSightUnits = 75;
constexpr float kTopTwistDegreesPerSecond = 220;
constexpr float kTwistPerDegreeOff = 7;

// What it reckons with: a little less than the craft can do.
constexpr float kCraftDegreesPerSecond = 140;
constexpr float kAssumedUnitsPerSecond = 60;

struct Sighting {
    // From the craft's own angle.
    float degrees;
    float seconds;
    float halfWidthDegrees;
    float worth;
};

template <class T>
void Look(const TunnelPosition& craft, float halfWidthDegrees, float worth, std::vector<Sighting>& sightings) {
    for (const T* thing : Engine::World::Current().FindAll<T>()) {
        const TunnelPosition place = thing->Owner().template Require<TunnelObject>().Position();
        if (const float ahead = place.position - craft.position; ahead > -1 && ahead < kSightUnits) {
            sightings.push_back({ArcMath::SmallestDelta(craft.angle, place.angle) * Engine::kRadToDeg,
                                 std::max(ahead, 0.0f) / kAssumedUnitsPerSecond, halfWidthDegrees, worth});
        }
    }
}

// Of making a turn and then holding the course.
float WorthOf(float turnDegrees, const std::vector<Sighting>& sightings) {
    float worth = -std::abs(turnDegrees) / 360;
    for (const Sighting& sighting : sightings) {
        const float turnedByThen = Engine::MoveTowards(0, turnDegrees, sighting.seconds * kCraftDegreesPerSecond);
        const float off = std::abs(Engine::DeltaAngle(turnedByThen, sighting.degrees)) / sighting.halfWidthDegrees;
        worth += off < 1 ? sighting.worth * (2 - off) / (sighting.seconds + 0.5f) : 0;
    }
    return worth;
}

}  // namespace

void TunnelBot::Act() const {
    float best = 0;
    if (const Player* player = Engine::World::Current().FindFirst<Player>()) {
        std::vector<Sighting> sightings;
        Look<Wall>(player->Body().Position(), 28, -20, sightings);
        Look<SpeedPad>(player->Body().Position(), 14, 4, sightings);
        Look<TunnelStar>(player->Body().Position(), 14, 1, sightings);
        for (float turn = -180; turn < 180; turn += 3) {
            best = WorthOf(turn, sightings) > WorthOf(best, sightings) ? turn : best;
        }
    }
    Simulation::Twist(_robot,
                      Engine::Clamp(-best * kTwistPerDegreeOff, -kTopTwistDegreesPerSecond, kTopTwistDegreesPerSecond));
}

}  // namespace Tools
