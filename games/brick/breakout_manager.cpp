/*
 * Takes the game from the start delay through trip after trip: StartGame schedules BeginGame,
 * which leads through StartNewGame to StartRun, and that lays out the first ring by way of
 * StartLevel. Collision messages score, recolour and remove bricks at once, but only raise a flag
 * when the next ring is due, which EachFrame takes up. The physics step scales the hub and moves
 * spinning colours. What the ball can hit depends on colour, so a change of the ball's or a
 * brick's colour has to be followed by a new collision filter.
 */
#include "games/brick/breakout_manager.h"

#include "app/shell/localization.h"
#include "app/shell/utilities/game_utils.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/render/particle_emitter.h"
#include "engine/scene/world.h"
#include "games/brick/messages.h"
#include "games/framework/destabilize.h"
#include "games/framework/play_zone.h"
#include "games/framework/pools/pool_entities.h"
#include "games/framework/ranks.h"

namespace ZorvikVune::OrbitLap {
namespace {

constexpr float kRingRadius = 2.8f;
constexpr float kGameBeginDelaySeconds = 1;

constexpr int kLevelCount = static_cast<int>(kLevels.size());
constexpr int kScorePerSide = 25;
constexpr int kGreatTripScore = 10000;
constexpr int kBricksUntilTutorialEnds = 3;

// The camera's size suits a screen of this shape, or a wider one.
constexpr Engine::Vec2 kDesignScreen{640, 960};

}  // namespace

REGISTER_COMPONENT(BreakoutManager);

void BreakoutManager::Describe(Engine::Schema<BreakoutManager>& schema) {
    using Self = BreakoutManager;
    schema.Pausable()
        .Rank(Games::kGameManagerRank)
        .Field("gameState", &Self::_gameState)
        .Field("orbitLapAnalytics", &Self::_orbitLapAnalytics)
        .Field("zorvikStabilizer", &Self::_zorvikStabilizer)
        .Field("hubController", &Self::_hubController)
        .Field("camera", &Self::_camera)
        .Field("playZone", &Self::_playZone)
        .Field("ball", &Self::_ball)
        .Field("brickManager", &Self::_brickManager)
        .Field("powerUpNode", &Self::_powerUpNode)
        .Field("brickParticles", &Self::_brickParticles)
        .Field("powerUpTextPool", &Self::_powerUpTextPool)
        .Field("tripIntroTextPool", &Self::_tripIntroTextPool)
        .Field("tripEndTextPool", &Self::_tripEndTextPool)
        .Field("brickColors", &Self::_brickColors)
        .Field("hubScale", &Self::_hubScale)
        .Field("minScaleFactor", &Self::_minScaleFactor)
        .Field("maxScaleFactor", &Self::_maxScaleFactor)
        .Field("colorSpinPeriod", &Self::_colorSpinPeriod)
        .Field("minPickupSpawnTime", &Self::_minPickupSpawnTime)
        .Field("maxPickupSpawnTime", &Self::_maxPickupSpawnTime)
        .Field("absMinPickupSpawnTime", &Self::_absMinPickupSpawnTime)
        .Field("absMinComboSpawnTime", &Self::_absMinComboSpawnTime)
        .Field("tripEndSeconds", &Self::_tripEndSeconds)
        .Operation("StartGame", &Self::StartGame)
        .Apply(&Self::DescribePickupHandlers);
}

void BreakoutManager::WhenCreated() {
    Games::ResizeScreenAndPlayZone(*_camera, kDesignScreen, _playZone.Get());
    ResetPickupSpawnTimer();
    StartRoutine(Games::Destabilize(_zorvikStabilizer));
}

void BreakoutManager::FirstFrame() {
    ListenFor(Message::kBrickCollision, {this, &BreakoutManager::OnBrickCollision});
    ListenFor(Message::kBallEscaped, {this, &BreakoutManager::OnBallEscaped});
    ListenFor(Message::kBallCollision, {this, &BreakoutManager::OnBallCollision});
    Games::ListenForDescribed(*this);
    // The hub stays still until BeginGame allows rotation, so turning the robot during the start
    // delay moves nothing.
    _hubController->SetAllowRotation(false);
    _gameState->HudElementsRetreived.Subscribe(this, [this] { _gameState->HideCollectibleCounter(); });
}

void BreakoutManager::WhenDestroyed() {
    _wakeLock.Release();
    _introText.Hide();
    _tripEnd.Hide();
}

void BreakoutManager::StartGame() {
    CallLater(kGameBeginDelaySeconds, &BreakoutManager::BeginGame);
    if (auto* tutorial = _gameState->TutorialImageTwist()) {
        tutorial->SetIsShowing(true);
    }
    for (Games::ComponentPool* pool : {_tripIntroTextPool.Get(), _tripEndTextPool.Get()}) {
        if (pool) {
            _gameState->InitializeFlyingTexts(*pool);
        }
    }
}

void BreakoutManager::BeginGame() {
    _hubController->SetEnabled(true);
    _hubController->SetAllowRotation(true);
    ShowComboMeter(false);
    StartNewGame();

    // A pause that came during the delay found nothing to stop.
    if (Owner().IsPaused()) {
        _ball->HoldStill();
        _orbitLapAnalytics->FinishGame();
    }
}

// Runs once per StartGame, while later trips enter at StartRun. That is why _levelsThisGame goes
// on counting across trips. _begun opens EachFrame, EachPhysicsStep and WhenPauseChanged, which do
// nothing before it.
void BreakoutManager::StartNewGame() {
    _wakeLock.Hold();
    _levelsThisGame = 0;
    _begun = true;
    Broadcast(Message::kStartNewGame);
    StartRun();
}

// A run has no lives to lose, so the player learns here that the ball got out, and what the trip made.
void BreakoutManager::OnBallEscaped() {
    // The score and the comparison with the best have to be read before StartRun, which begins a
    // new scoring and sets the score to 0.
    if (_score == 0) {
        ShowTripEnd("trip_lost");
    } else {
        ShowTripEnd(_gameState->IsNewBest() ? "trip_best" : "trip_over");
    }
    _ball->Reset();
    StartRun();
}

void BreakoutManager::ShowTripEnd(std::string_view key) {
    _tripEnd.Show(_tripEndTextPool.Get(), Localization::Localize(key, {Engine::GroupDigits(_score)}));
    _tripEndSecondsLeft = _tripEndSeconds;
}

// Effects that are running go on, and expire in the new run. Each trip is a game of its own, weighed against the best
// as it stood when the trip began.
void BreakoutManager::StartRun() {
    _gameState->BeginScoring();
    _level = 0;
    // A ring may be cleared in the same frame in which the ball escapes. Without this, EachFrame
    // would then skip the first ring of the new trip and speed up the ball.
    _wantsNewLevel = false;
    _hubScale.ResetDilation();
    ResetComboCounter();
    // Comes after the level and the combo are reset, because the delay is worked out from both.
    ResetPickupSpawnTimer();
    ResetScoreBonus();
    StartPickups();
    // BrickShield listens for this too and takes its pieces down.
    Broadcast(Message::kReset, _ball->Owner());
    StartLevel(0);
}

// Before the first ring there is nothing to pause or resume: BeginGame is still to come.
void BreakoutManager::WhenPauseChanged(bool paused) {
    if (!_begun) {
        return;
    }
    if (paused) {
        _orbitLapAnalytics->FinishGame();
    } else {
        _hubController->SetAllowRotation(true);
    }
}

void BreakoutManager::EachFrame() {
    if (!_begun) {
        return;
    }
    // Checked before the new level, so that the ring laid out by NewLevel below has its own
    // request left for the next frame.
    if (std::exchange(_wantsBallReactivation, false)) {
        RefreshBrickCollision();
    }
    if (std::exchange(_wantsNewLevel, false)) {
        NewLevel();
    }
    if (_tripEnd.Current() && (_tripEndSecondsLeft -= Engine::Time::Delta()) <= 0) {
        _tripEnd.Hide();
    }
    UpdatePickups();
}

void BreakoutManager::EachPhysicsStep() {
    if (!_begun) {
        return;
    }
    UpdateColorSpin();
    ScaleHub();
    if (_introText.Current() && _introText.Current()->IsOn()) {
        _introText.Hide();
    }
    // Resetting the combo changes the meter's value but not whether it is seen, so a combo that
    // has fallen back to 1 is hidden here.
    if (_comboCounter == 1) {
        ShowComboMeter(false);
    }
}

void BreakoutManager::NewLevel() {
    _ball->Accelerate();
    StartLevel(_score);
}

// A score of 0 stands for the start of a trip: it rearms the great trip message and shows the
// intro. NewLevel passes the current score, so that the trip goes on.
void BreakoutManager::StartLevel(int score) {
    _score = score;
    // Adds nothing, but passes the score just set on to the game state.
    AddToScore(0);
    // _level is the index of the next ring, so it equals the count once the last ring has been
    // played. The rings then begin again, while the score is kept.
    if (_level == kLevelCount) {
        _orbitLapAnalytics->BeatGame = true;
        _level = 0;
        ShowTripEnd("trip_complete");
    }
    _orbitLapAnalytics->LevelReached = ++_levelsThisGame;
    ++_orbitLapAnalytics->LevelsPlayedThisSession;

    // Reads the ring at the old index and leaves _level as its number from 1. The first ring is
    // kLevels[0] with _level at 1, and the last one fills the border meter.
    const ProgressionInfo& ring = kLevels[_level++];
    if (score == 0) {
        _hitGreatTripBreakpoint = false;
        _introText.Show(_tripIntroTextPool.Get(), Localization::Localize("new_trip"));
    } else if (ring.colors == 1 && FiftyFifty()) {
        SpawnDriftMessage("groovy_color");
    }
    LayOutRing(ring);
    Broadcast(Message::kStartLevel, _ball->Owner());
    if (auto* border = _gameState->BorderMeter()) {
        border->SetMeterValue(static_cast<float>(_level) / kLevelCount);
    }
    _hubScale.StartIntro();
    // LayOutRing leaves the hub at scale 1, so the intro's scale is applied now and not only at
    // the next physics step.
    ScaleHub();
    Owner().SkipInterpolation();
}

// Rebuilds the ring from the brick pool, which must hold at least as many bricks as the ring has
// sides, since at() throws otherwise. A ring of one colour draws it at random from the palette;
// for others the ball starts with the first palette colour.
void BreakoutManager::LayOutRing(const ProgressionInfo& ring) {
    const int paletteSize = static_cast<int>(_brickColors.size());
    const bool isPlain = ring.colors == 1;
    const int ballColor = isPlain ? Engine::Random::Range(0, paletteSize) : 0;
    const bool alternates = ring.colorPattern == ColorPattern::Alternating;
    const auto colors = ring.BrickColors(alternates ? Engine::Random::Range(0, ring.colors) : ballColor, paletteSize);
    const float sine = std::sin(2 * Engine::kPi / static_cast<float>(ring.sides));
    // More sides need narrower bricks. With the default limits, 4 sides give (2 * 1 - 1) * 1.5 =
    // 1.5, 8 sides give about 0.62, and 12 sides give 0, which is raised to 0.167.
    const float widthFactor = Engine::Clamp((2 * sine - 1) * _maxScaleFactor, _minScaleFactor, _maxScaleFactor);

    _sides = ring.sides;
    _lastColorIndex = isPlain ? ballColor : -1;
    _ball->SetColor(_brickColors.at(ballColor));

    // Bricks are placed in the world, so the hub has to be at its true size.
    _brickManager->ResetBricks();
    Owner().SetLocalScale({1, 1, 1});
    for (int i = 0; i < ring.sides; ++i) {
        Brick& brick = *_brickManager->Bricks().at(i);
        brick.Reposition(kRingRadius, ring.BrickAngle(i));
        brick.Resize(widthFactor);
        brick.SetColor(_brickColors.at(colors[i]));
        brick.Owner().SetActive(true);
    }
    // No brick is black, so the ball passes through the whole new ring until the collisions are
    // refreshed with its real colour.
    _brickManager->FilterCollisions(Engine::kBlack, _ball->Collider());
    _wantsBallReactivation = true;
}

void BreakoutManager::ScaleHub() {
    const float scale = _hubScale.Step();
    Owner().SetLocalScale({scale, scale, 1});
}

void BreakoutManager::OnBrickCollision(Engine::Object& other) {
    auto* brick = other.Get<Brick>();
    if (!brick || brick->IsIndestructible()) {
        return;
    }
    // The burst copies the brick's place, angle and colour, so it has to come before Reset moves
    // the brick to the middle.
    SpawnBrickParticles(*brick);
    brick->Reset();
    // Reset has made this brick inactive, so it no longer counts here. The next ring is left to
    // EachFrame, and is not built in the middle of a collision.
    _wantsNewLevel = _brickManager->ActiveBricks().empty();
    // The count goes up even without a tutorial and is not reset between trips, so the tutorial is
    // hidden once, at the third brick.
    if (auto* tutorial = _gameState->TutorialImageTwist(); ++_bricksDestroyed == kBricksUntilTutorialEnds && tutorial) {
        tutorial->SetIsShowing(false);
    }
}

// Whatever the ball hits scores.
void BreakoutManager::OnBallCollision(Engine::Object& other) {
    // Rings with more sides pay more: 6 sides give 25 * 3 = 75, or 150 at a combo of 2, and 3
    // sides give 0.
    AddToScore(kScorePerSide * (_sides - 3));
    if (const auto* brick = other.Get<Brick>(); brick && !brick->IsIndestructible()) {
        _ball->SetColor(_brickManager->GetRandomBrickColor(_ball->GetColor()));
        // The filter still belongs to the old colour. Without a refresh the ball would pass
        // through bricks of its new one.
        RefreshBrickCollision();
    }
}

void BreakoutManager::SpawnBrickParticles(const Brick& brick) {
    constexpr float kRadiusPerWidth = 1.0f / 6;
    if (auto* burst = _brickParticles->Spawn<Games::ParticlePoolEntity>(true)) {
        burst->Owner().SetPosition(brick.Owner().Position());
        burst->Owner().SetAngle(brick.Owner().Angle() + 180);
        burst->Particles().SetRadius(brick.Size() * kRadiusPerWidth);
        burst->Particles().SetColor(brick.GetColor());
    }
}

// Makes the bricks of the ball's present colour solid to it and lets it through the others. The
// filter is a snapshot, so it has to be renewed after each change of colour.
void BreakoutManager::RefreshBrickCollision() {
    _brickManager->FilterCollisions(_ball->GetColor(), _ball->Collider());
}

void BreakoutManager::ColorizeBricks(Engine::Color color) {
    for (const auto& brick : _brickManager->Bricks()) {
        brick->SetColor(color);
    }
    RefreshBrickCollision();
}

bool BreakoutManager::FiftyFifty() {
    return Engine::Random::Range(0, 2) == 0;
}

// Points are multiplied by the combo, those of the timed bonus included. The flag lets the great
// trip message through once per trip, however far the score goes past the mark.
void BreakoutManager::AddToScore(int points) {
    _score += points * _comboCounter;
    _gameState->SetScore(_score);
    if (_score >= kGreatTripScore && !std::exchange(_hitGreatTripBreakpoint, true)) {
        SpawnDriftMessage("great_trip");
    }
}

}  // namespace ZorvikVune::OrbitLap
