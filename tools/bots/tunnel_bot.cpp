#include "tools/bots/tunnel_bot.h"

#include <vector>

#include "engine/render/renderer.h"
#include "engine/scene/world.h"
#include "games/framework/hud/hud_meters.h"
#include "games/framework/hud/hud_score.h"
#include "games/tunnel/bullets/bullet_pattern.h"
#include "games/tunnel/bullets/colored_object.h"
#include "games/tunnel/flow/level_timer.h"
#include "games/tunnel/flow/tunnel_level_manager.h"
#include "games/tunnel/player/player.h"
#include "games/tunnel/track/speed_pads.h"
#include "games/tunnel/track/stars.h"
#include "games/tunnel/track/wall.h"
#include "native/simulation/simulation.h"

namespace Tools {
namespace {

using namespace ZorvikVune::Games::Rivizaru;

constexpr float kSightUnits = 75;

// As fast as the bench's quick twist goes, and a turn of the craft asks for this many times as many degrees a second.
constexpr float kTopTwistDegreesPerSecond = 480;
constexpr float kTwistPerDegreeOff = 7;

// What it reckons with: a little less than the craft can do.
constexpr float kCraftDegreesPerSecond = 140;
constexpr float kAssumedUnitsPerSecond = 60;

// A newcomer looks up every so often, half the time steers roughly for the nearest pad, and twists no faster than is
// comfortable.
constexpr float kNaiveReactionSeconds = 0.8f;
constexpr float kNaiveAimDegrees = 30;
constexpr double kNaiveHeedsPads = 0.5;
constexpr float kNaiveTwistPerDegreeOff = 3;
constexpr float kNaiveTwistDegreesPerSecond = 240;

// The shockwave is worth its charge only for walls this close.
constexpr float kShockwaveUnits = 35;

// At the keys, turns this long are made with the quick twist, and shorter ones with the slow, down to half of the
// step that a tap of it makes.
constexpr float kQuickTurnDegrees = 14;
constexpr float kOnCourseDegrees = 4;

struct Sighting {
    // From the craft's own angle.
    float degrees;
    float units;
    float halfWidthDegrees;
    float worth;
};

const Player* Craft() {
    return Engine::World::Current().FindFirst<Player>();
}

// Things that are drawn: a shattered wall is not.
template <class T>
bool IsDrawn(const T& thing) {
    const auto* renderer = thing.Owner().template GetInChildren<Engine::Renderer>();
    return renderer && renderer->IsEnabled();
}

template <class T>
void Look(const TunnelPosition& craft, float halfWidthDegrees, float worth, std::vector<Sighting>& sightings) {
    for (const T* thing : Engine::World::Current().FindAll<T>()) {
        // A coloured shot crashes as a wall does, but is looked at for its colour.
        if (thing->Owner().template Get<ColoredObject>()) {
            continue;
        }
        const TunnelPosition place = thing->Owner().template Require<TunnelObject>().Position();
        if (const float ahead = place.position - craft.position; ahead > -1 && ahead < kSightUnits && IsDrawn(*thing)) {
            sightings.push_back({ArcMath::SmallestDelta(craft.angle, place.angle) * Engine::kRadToDeg,
                                 std::max(ahead, 0.0f), halfWidthDegrees, worth});
        }
    }
}

// A shot of the craft's own colour is worth catching, and one of the other colour is as bad as a wall. Colours are as
// they are drawn.
void LookAtShots(const Player& craft, std::vector<Sighting>& sightings) {
    const int own = craft.Owner().Require<ColoredObject>().MyColor();
    for (const Bullet* shot : Engine::World::Current().FindAll<Bullet>()) {
        const auto* color = shot->Owner().Get<ColoredObject>();
        const auto* body = shot->Owner().Get<TunnelObject>();
        const TunnelPosition place = body ? body->Position() : TunnelPosition();
        const float ahead = place.position - craft.Body().Position().position;
        if (color && body && body->IsEnabled() && ahead > -1 && ahead < kSightUnits && IsDrawn(*shot)) {
            const bool mine = color->MyColor() == own;
            sightings.push_back({ArcMath::SmallestDelta(craft.Body().Position().angle, place.angle) * Engine::kRadToDeg,
                                 std::max(ahead, 0.0f), mine ? 10.0f : 22.0f, mine ? 3.0f : -20.0f});
        }
    }
}

std::vector<Sighting> LookAhead(const Player& craft) {
    std::vector<Sighting> sightings;
    LookAtShots(craft, sightings);
    Look<Wall>(craft.Body().Position(), 28, -20, sightings);
    Look<SpeedPad>(craft.Body().Position(), 14, 4, sightings);
    Look<TunnelStar>(craft.Body().Position(), 14, 1, sightings);
    return sightings;
}

// Of making a turn and then holding the course.
float WorthOf(float turnDegrees, const std::vector<Sighting>& sightings) {
    float worth = -std::abs(turnDegrees) / 360;
    for (const Sighting& sighting : sightings) {
        const float seconds = sighting.units / kAssumedUnitsPerSecond;
        const float turnedByThen = Engine::MoveTowards(0, turnDegrees, seconds * kCraftDegreesPerSecond);
        const float off = std::abs(Engine::DeltaAngle(turnedByThen, sighting.degrees)) / sighting.halfWidthDegrees;
        worth += off < 1 ? sighting.worth * (2 - off) / (seconds + 0.5f) : 0;
    }
    return worth;
}

}  // namespace

FirstLevel PlayFirstLevel(Driver& driver, TunnelPlayer* player) {
    // Longer than the level's clock can run.
    constexpr float kLongestSeconds = 120;
    driver.Play("include steps/connect.script\ninclude steps/start_tunnel.script");
    const Engine::Ref levels(Engine::World::Current().FindFirst<TunnelLevelManager>());
    const Engine::Ref timer(Engine::World::Current().FindFirst<LevelTimer>());
    driver.WaitFor(
        [&] { return driver.Shows("Your score") || levels->CurrentLevel() > 0 || (player && (player->Act(), false)); },
        kLongestSeconds);
    FirstLevel level{.passed = levels->CurrentLevel() > 0,
                     .coursePercent = static_cast<int>(timer->CourseDone() * 100)};
    for (const auto* hud : Engine::World::Current().FindAll<ZorvikVune::Ui::HudScore>()) {
        level.score = hud->Context() == ZorvikVune::Ui::HudElementContext::CurrentScore ? hud->Score() : level.score;
    }
    return level;
}

bool TunnelPlayer::PlayUntil(const std::function<bool()>& condition, float seconds) {
    for (int frames = static_cast<int>(seconds / Engine::Time::kFrameSeconds); !condition(); --frames) {
        if (frames <= 0) {
            return false;
        }
        Act();
        _driver.RunFrames();
    }
    return true;
}

void TunnelPlayer::Twist(float degreesPerSecond) const {
    Simulation::Twist(_robot, degreesPerSecond);
}

void TunnelPlayer::TapScreen() const {
    _driver.TapAt({360, 500});
}

void NaiveTunnelPlayer::Act() {
    if ((_secondsLeft -= Engine::Time::kFrameSeconds) > 0) {
        return;
    }
    _secondsLeft = std::uniform_real_distribution(kNaiveReactionSeconds * 0.6f, kNaiveReactionSeconds * 1.4f)(_random);
    std::vector<Sighting> pads;
    if (const Player* craft = Craft()) {
        Look<SpeedPad>(craft->Body().Position(), 14, 4, pads);
    }
    const auto nearest = std::ranges::min_element(pads, {}, &Sighting::units);
    if (nearest != pads.end() && std::bernoulli_distribution(kNaiveHeedsPads)(_random)) {
        // It aims by eye, and not well.
        const float aim = nearest->degrees + std::normal_distribution(0.0f, kNaiveAimDegrees)(_random);
        _degreesPerSecond =
            Engine::Clamp(-aim * kNaiveTwistPerDegreeOff, -kNaiveTwistDegreesPerSecond, kNaiveTwistDegreesPerSecond);
    } else {
        _degreesPerSecond =
            std::bernoulli_distribution(0.4)(_random)
                ? 0
                : std::uniform_real_distribution(-kNaiveTwistDegreesPerSecond, kNaiveTwistDegreesPerSecond)(_random);
    }
    Twist(_degreesPerSecond);
    if (std::bernoulli_distribution(0.1)(_random)) {
        TapScreen();
    }
}

void PersonTunnelPlayer::Act() {
    if (!_hand.Act()) {
        _hand.Press(std::bernoulli_distribution(0.5)(_hand.Random()) ? 'Q' : 'E');
    }
}

float SkilledTunnelPlayer::ChooseTurn() {
    float best = 0;
    if (const Player* craft = Craft()) {
        const std::vector<Sighting> sightings = LookAhead(*craft);
        for (float turn = -180; turn < 180; turn += 3) {
            best = WorthOf(turn, sightings) > WorthOf(best, sightings) ? turn : best;
        }
    }
    return best;
}

bool SkilledTunnelPlayer::WantsShockwave() {
    const auto* meter = Engine::World::Current().FindFirst<ZorvikVune::Ui::CollectibleMeter>();
    const Player* craft = Craft();
    if (!meter || meter->MeterValue() < 1 || !craft) {
        return false;
    }
    std::vector<Sighting> walls;
    Look<Wall>(craft->Body().Position(), 28, -20, walls);
    return std::ranges::count_if(walls, [](const Sighting& wall) { return wall.units < kShockwaveUnits; }) >= 3;
}

void SkilledTunnelPlayer::Act() {
    Twist(Engine::Clamp(-ChooseTurn() * kTwistPerDegreeOff, -kTopTwistDegreesPerSecond, kTopTwistDegreesPerSecond));
    if (WantsShockwave()) {
        TapScreen();
    }
}

void KeyboardTunnelPlayer::Act() {
    // Twisting the robot one way turns the craft the other.
    const float turn = ChooseTurn();
    if (std::abs(turn) >= kQuickTurnDegrees) {
        Hold(turn > 0 ? 'E' : 'Q');
    } else if (std::abs(turn) >= kOnCourseDegrees) {
        Hold(turn > 0 ? 'C' : 'Z');
    } else {
        Hold(0);
    }
    if (WantsShockwave()) {
        TapScreen();
    }
}

void KeyboardTunnelPlayer::Hold(char key) {
    if (key == _held) {
        return;
    }
    Desktop::Bench& bench = _driver.GetDesk().GetBench();
    if (_held != 0) {
        bench.SetKey(_held, false);
    }
    if (key != 0) {
        bench.SetKey(key, true);
    }
    _held = key;
}

}  // namespace Tools
