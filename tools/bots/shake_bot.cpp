#include "tools/bots/shake_bot.h"

#include <numeric>

#include "engine/device/preferences.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"
#include "games/framework/game_state.h"
#include "games/framework/hud/hud_panels.h"
#include "native/simulation/simulation.h"

namespace Tools {
namespace {

using Engine::Vec2;

constexpr float kOnTargetDegrees = 0.3f;
// The keys' finest step is a tap, which turns the aim about this far, so at them a shot is on target within half of
// one. After a tap the hand waits for the ball to come to rest.
constexpr float kTapDegrees = 2;
constexpr int kTapRestFrames = 6;
constexpr int kSteadyFrames = 8;
constexpr float kTwistPerDegree = 14;
constexpr float kFastestTwist = 300;  // Degrees a second.
// Beyond this the keys turn quickly, and within it slowly and evenly.
constexpr float kFineTurnDegrees = 6;
constexpr float kRestSeconds = 0.5f;  // After a shake, before the next launch or hint.
constexpr float kShakeGapSeconds = 0.34f;
// How far ahead a player looks at what the ball is about to meet.
constexpr float kLookAheadSeconds = 0.1f;
// A first-timer aims within this of straight up, and shakes about this often in flight.
constexpr float kNaiveAimDegrees = 60;
constexpr float kNaiveShakeSeconds = 1.5f;
// Each plan is tried at its middle and a quarter of its span to either side before the next plan.
constexpr std::array kSpanShares = {0.0f, -0.25f, 0.25f};
// A person looks up this often while its hand is free.
constexpr int kPersonFramesPerLook = 6;

const ZorvikVune::GameState& Hud() {
    return *Engine::World::Current().FindFirst<ZorvikVune::GameState>();
}

// The dots of the bounces left, at the top of the screen.
int BounceBudget() {
    const auto* counter = Hud().RowCounter();
    return counter && counter->Required() && counter->Layout() ? counter->Layout()->ChildCount() : 0;
}

// The stars that the level choice shows for a level.
int StarsOf(int level) {
    return Engine::Use<Engine::Preferences>().GetInt(fmt::format("PlayerPrefTarquel_StarRatingKey_{}", level));
}

float Heading(const Engine::Object& ball) {
    return Engine::HeadingOf(Vec2(ball.Up()));
}

}  // namespace

void ShakeBot::Start(Driver& driver) {
    driver.Play("include steps/connect.script\ninclude steps/open_games.script\ninclude steps/start_shake.script");
}

int ShakeBot::Record::Stars() const {
    return std::accumulate(stars.begin(), stars.end(), 0);
}

ShakeBot::Record ShakeBot::Play(Driver& driver, ShakeBot& bot, int levels, float seconds) {
    Record record;
    const std::int64_t firstFrame = driver.FramesRun();
    const int firstAttempt = bot.Attempts();
    const auto secondsSoFar = [&] {
        return static_cast<float>(driver.FramesRun() - firstFrame) * Engine::Time::kFrameSeconds;
    };
    for (int played = 0; played < levels; ++played) {
        const int level = bot.Game().CurrentLevelIndex();
        const int next = (level + 1) % kLevels;
        if (!driver.WaitFor([&] { return bot.Act(), bot.Game().CurrentLevelIndex() == next; },
                            seconds - secondsSoFar())) {
            break;
        }
        record.stars.push_back(StarsOf(level));
    }
    record.attempts = bot.Attempts() - firstAttempt;
    record.seconds = secondsSoFar();
    return record;
}

ShakeBot::ShakeBot(std::string robot, Player player, Driver* keys, unsigned seed)
    : _robot(std::move(robot)),
      _player(player),
      _keys(keys),
      _random(seed),
      _game(Engine::World::Current().FindFirst<shakedown::ShakeDownManager>()) {
    if (_player == Player::Person) {
        _hand.emplace(*_keys, seed);
    }
}

ShakeBot::~ShakeBot() {
    LetGo();
}

void ShakeBot::Act() {
    _sinceShake += Engine::Time::kFrameSeconds;
    _handBusy = _hand && _hand->Act();
    if (std::exchange(_shaking, false) && _keys) {
        _keys->GetDesk().GetBench().SetKey('F', false);
    }
    if (_game->Ball() && _ball != _game->Ball()) {
        NewBall();
    }
    // The hint waits for a shake.
    if (_game->HintPaused() && _sinceShake > kRestSeconds) {
        Shake();
    }
    if (!_ball || !_game->Ball() || _game->Paused() || !_game->IsCurtainOpen()) {
        LetGo();
        return;
    }
    const bool aiming = Aiming();
    if (aiming && std::exchange(_flying, false)) {
        _plan.reset();
    }
    if (aiming) {
        Aim();
    } else {
        _flying = true;
        Fly();
    }
    _lastPlace = _ball->Owner().Position2D();
}

void ShakeBot::NewBall() {
    _ball = _game->Ball();
    ++_attempts;
    const int level = _game->CurrentLevelIndex();
    _failures = level == _level ? _failures + 1 : 0;
    _level = level;
    _plan.reset();
    _flying = false;
}

// The aim shows while the ball waits for a launch: at the start and on a magnet.
bool ShakeBot::Aiming() const {
    const auto* aim = _ball->Owner().Child(0).Get<Engine::Renderer>();
    return aim && aim->IsVisible();
}

void ShakeBot::Aim() {
    if (!_plan) {
        if (_player != Player::Naive) {
            // The count shows the seconds left, and the dots the bounces.
            _view = Shake::View::Look(_ball->Owner(), BounceBudget(), static_cast<float>(Hud().Score()));
            const auto plans = Shake::Think(_view);
            if (plans.empty()) {
                _plan = Shake::Plan{.heading = Heading(_ball->Owner())};
            } else {
                const auto tries = static_cast<std::size_t>(_failures);
                _plan = plans[tries / kSpanShares.size() % plans.size()];
                _plan->heading += _plan->width * kSpanShares[tries % kSpanShares.size()];
            }
            _plan->heading += std::uniform_real_distribution<float>(-_unsteadiness, _unsteadiness)(_random);
        } else {
            _plan = Shake::Plan{
                .heading = std::uniform_real_distribution<float>(-kNaiveAimDegrees, kNaiveAimDegrees)(_random)};
        }
        _choicesMade = 0;
        _lastContact = -1;
        _steadyFrames = 0;
    }
    if (_sinceShake < kRestSeconds) {
        return;
    }
    if (_hand) {
        AimAsPerson();
        return;
    }
    const float turn = Engine::DeltaAngle(_ball->Owner().Angle(), -_plan->heading);
    const bool onTarget = std::abs(turn) < (_keys ? kTapDegrees / 2 : kOnTargetDegrees);
    Turn(onTarget ? 0 : turn);
    _steadyFrames = onTarget ? _steadyFrames + 1 : 0;
    if (_steadyFrames >= kSteadyFrames) {
        Shake();
        _steadyFrames = 0;
    }
}

// Once the hand is free and the ball has come to rest, the person sees how far the last hold turned it.
void ShakeBot::AimAsPerson() {
    if (_handBusy || ++_framesSinceLook < kPersonFramesPerLook) {
        return;
    }
    _framesSinceLook = 0;
    const float angle = _ball->Owner().Angle();
    if (std::exchange(_learning, false)) {
        _sense.Learn(*_hand, Engine::DeltaAngle(_angleAtPress, angle));
    }
    // Q and Z turn the ball counter-clockwise.
    const float turn = Engine::DeltaAngle(angle, -_plan->heading);
    if (_sense.QuickHoldFor(turn) >= PersonsHand::kShortestHoldSeconds) {
        _hand->Press(turn > 0 ? 'Q' : 'E', _sense.QuickHoldFor(turn));
    } else if (_sense.FineHoldFor(turn) >= PersonsHand::kShortestHoldSeconds) {
        _hand->Press(turn > 0 ? 'Z' : 'C', _sense.FineHoldFor(turn));
    } else if (std::abs(turn) > _sense.TapDegrees() / 2) {
        _hand->Tap(turn > 0 ? 'Z' : 'C');
    } else {
        Shake();
        return;
    }
    _learning = true;
    _angleAtPress = angle;
}

void ShakeBot::Fly() {
    LetGo();
    if (_plan && _sinceShake < kShakeGapSeconds) {
        return;
    }
    if (_player == Player::Naive) {
        if (std::bernoulli_distribution(Engine::Time::kFrameSeconds / kNaiveShakeSeconds)(_random)) {
            Shake();
        }
        return;
    }
    // What the ball is about to meet, if it would be better met in the other colour.
    const Vec2 place = _ball->Owner().Position2D();
    const Vec2 velocity = (place - _lastPlace) / Engine::Time::kFrameSeconds;
    const Engine::Color color = shakedown::ColorOf(_ball->Owner());
    const float ahead = kLookAheadSeconds + (_hand ? PersonsHand::kReactionSeconds : 0);
    const int contact = Shake::NextContact(_view, place, velocity, color, ahead);
    if (contact < 0 || contact == std::exchange(_lastContact, contact)) {
        return;
    }
    const auto swap = Shake::SwapAt(_view.pieces[static_cast<std::size_t>(contact)], color);
    bool wanted = swap == Shake::Swap::Always;
    if (swap == Shake::Swap::Choice) {
        wanted = (_plan->swaps >> _choicesMade++ & 1) != 0;
    }
    if (wanted && _sinceShake >= kShakeGapSeconds) {
        Shake();
    }
}

void ShakeBot::Turn(float degrees) {
    if (_hand) {
        return;
    }
    if (!_keys) {
        Simulation::Twist(_robot, Engine::Clamp(degrees * kTwistPerDegree, -kFastestTwist, kFastestTwist));
        return;
    }
    Desktop::Bench& bench = _keys->GetDesk().GetBench();
    if (_tapRestFrames > 0) {
        --_tapRestFrames;
        degrees = 0;
    } else if (degrees != 0 && std::abs(degrees) < kTapDegrees * 1.5f) {
        _tapRestFrames = kTapRestFrames;
    }
    const bool coarse = std::abs(degrees) > kFineTurnDegrees;
    // The keys twist the robot the way that a twist of the hand turns the ball: Q and Z counter-clockwise.
    bench.SetKey('Q', coarse && degrees > 0);
    bench.SetKey('E', coarse && degrees < 0);
    bench.SetKey('Z', !coarse && degrees > 0);
    bench.SetKey('C', !coarse && degrees < 0);
}

void ShakeBot::LetGo() {
    Turn(0);
}

void ShakeBot::Shake() {
    if (_hand) {
        if (!_handBusy && _hand->IsFree()) {
            _hand->Press('F', 0);
            _sinceShake = 0;
        }
        return;
    }
    if (_keys) {
        _keys->GetDesk().GetBench().SetKey('F', true);
        _shaking = true;
    } else {
        Simulation::Shake(_robot);
    }
    _sinceShake = 0;
}

}  // namespace Tools
