// The manager's side of the pickups: when and where they show, the combo, and what each of them does.

#include "app/shell/localization.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/scene/world.h"
#include "games/brick/breakout_manager.h"
#include "games/brick/messages.h"
#include "games/framework/effects/floating_combat_text.h"

namespace ZorvikVune::OrbitLap {
namespace {

constexpr float kSpawnRadius = 1.4f;
constexpr float kSafeSpawnDistance = 0.924f;
constexpr float kBonusIntervalSeconds = 0.1f;
constexpr int kBonusPoints = 10;

// Takes out the marks that translations tend to bring along, and makes room after a colon.
std::string StripUnicode(std::string_view text) {
    // For example, "#Combo:2" becomes "Combo: 2".
    std::string stripped(text);
    for (const std::string_view mark : {"#", "\\\\", "/"}) {
        stripped = Engine::ReplaceAll(stripped, mark, "");
    }
    return Engine::ReplaceAll(stripped, ":", ": ");
}

}  // namespace

// Only records which method answers which message; the listening itself begins with
// ListenForDescribed in FirstFrame.
void BreakoutManager::DescribePickupHandlers(Engine::Schema<BreakoutManager>& schema) {
    using Self = BreakoutManager;
    using Games::BusMessages;
    schema.Handler<BusMessages>(Message::kStartScoreBonus, &Self::StartScoreBonus)
        .Handler<BusMessages>("onDeceleratorCollected", &Self::OnDeceleratorCollected)
        .Handler<BusMessages>("onDeceleratorExpired", &Self::OnDeceleratorExpired)
        .Handler<BusMessages>("onFreezerCollected", &Self::OnFreezerCollected)
        .Handler<BusMessages>("onFreezerExpired", &Self::OnFreezerExpired)
        .Handler<BusMessages>("onComboCollected", &Self::OnComboCollected)
        .Handler<BusMessages>("onComboExpired", &Self::OnComboExpired)
        .Handler<BusMessages>("onColorSyncCollected", &Self::OnColorSyncCollected)
        .Handler<BusMessages>("onColorSyncExpired", &Self::OnColorSyncExpired)
        .Handler<BusMessages>("onGravityWellCollected", &Self::OnGravityWellCollected)
        .Handler<BusMessages>("onGravityWellExpired", &Self::OnGravityWellExpired)
        .Handler<BusMessages>("onInnerHubCollected", &Self::OnInnerHubCollected)
        .Handler<BusMessages>("onInnerHubExpired", &Self::OnInnerHubExpired)
        .Handler<BusMessages>("onColorSpinnerCollected", &Self::OnColorSpinnerCollected)
        .Handler<BusMessages>("onColorSpinnerExpired", &Self::OnColorSpinnerExpired)
        .Handler<BusMessages>("onDilateCollected", &Self::OnDilateCollected)
        .Handler<BusMessages>("onDilateExpired", &Self::OnDilateExpired)
        .Handler<BusMessages>(Message::kRemovePickup, &Self::OnRemovePickup);
}

// The list is gathered once, with inactive pickups included so that hidden ones are found. Init
// runs again at the start of each trip.
void BreakoutManager::StartPickups() {
    if (_pickups.empty()) {
        const auto pickups = _powerUpNode->GetAllInChildren<Pickup>(Engine::Inactive::Include);
        _pickups.assign(pickups.begin(), pickups.end());
    }
    _powerUpNode->SetActive(true);
    for (const auto& pickup : _pickups) {
        pickup->Init(_ball->Collider());
    }
}

// The spawn timer stands still while a pickup is active, so the delay is counted from when the
// last one is gone.
void BreakoutManager::UpdatePickups() {
    if (!AnyPickupsActive()) {
        _pickupSpawnTimer -= Engine::Time::Delta();
        if (_pickupSpawnTimer < 0 && !_pickups.empty()) {
            DeployPickup();
        }
    }
    if (_scoreBonusRefCount > 0) {
        _scoreCountTimer += Engine::Time::Delta();
        // Pays for each whole interval and keeps the rest: a frame of 0.25 seconds pays 10 points
        // twice and leaves 0.05. Several bonuses at once keep the payment going longer but do not
        // make it faster.
        for (; _scoreCountTimer > kBonusIntervalSeconds; _scoreCountTimer -= kBonusIntervalSeconds) {
            AddToScore(kBonusPoints);
        }
    }
}

bool BreakoutManager::AnyPickupsActive() const {
    return std::ranges::any_of(_pickups, [](const auto& pickup) { return pickup->IsActive(); });
}

// An empty timer means that no spin is running. Adding the period to what is left, instead of
// setting it anew, carries a small overshoot into the next step and keeps the rhythm.
void BreakoutManager::UpdateColorSpin() {
    if (!_colorSpinTimer) {
        return;
    }
    *_colorSpinTimer -= Engine::Time::Delta();
    if (*_colorSpinTimer <= 0) {
        *_colorSpinTimer += _colorSpinPeriod;
        _brickManager->SpinColors();
        RefreshBrickCollision();
    }
}

void BreakoutManager::ResetPickupSpawnTimer() {
    const float seconds = Engine::Random::Range(_minPickupSpawnTime, _maxPickupSpawnTime);
    _pickupSpawnTimer = std::max(seconds / static_cast<float>(_level + 1), _absMinPickupSpawnTime);
    if (_comboCounter > 1) {
        _pickupSpawnTimer = std::min(_pickupSpawnTimer, _absMinComboSpawnTime);
    }
}

// If nothing can be placed the timer stays run out, and the next frame tries again.
void BreakoutManager::DeployPickup() {
    // While a combo runs, its own pickup is preferred to a random one, so that the player gets the
    // chance to continue it.
    const auto combo = std::ranges::find_if(_pickups, [](const auto& pickup) { return pickup->IsComboPowerUp(); });
    const bool continuesCombo = _comboCounter > 1 && combo != _pickups.end();
    Pickup& candidate = continuesCombo ? **combo : *Engine::Random::Pick(_pickups);
    if (!candidate.Deployed()) {
        candidate.Deploy(PickupPosition());
        // Reached only after a real deployment. The timer needs the new delay, or another pickup
        // would be due as soon as this one is gone.
        ResetPickupSpawnTimer();
    } else if (continuesCombo) {
        // The combo's pickup is still out although its next turn has come, so the combo ends and
        // the pickup is put away.
        ResetComboCounter();
        candidate.Hide(false);
    }
}

// Tries random points on a circle round the world's origin until one is far enough from the ball.
// The loop finds an end because a disc of radius 0.924 covers less than a quarter of a circle of
// radius 1.4, wherever the ball is. Raising the distance towards twice the radius could leave no
// valid point.
Engine::Vec2 BreakoutManager::PickupPosition() const {
    while (true) {
        const Engine::Vec2 position = Engine::Rotated({kSpawnRadius, 0}, Engine::Random::Range(0.0f, 360.0f));
        if (glm::distance(position, _ball->Owner().Position2D()) >= kSafeSpawnDistance) {
            return position;
        }
    }
}

// The combo goes on for as long as its pickup is collected each time that it shows.
void BreakoutManager::OnRemovePickup(Engine::Object& object) {
    auto& pickup = object.Require<Pickup>();
    if (!pickup.IsComboPowerUp()) {
        return;
    }
    if (pickup.Collected()) {
        // A collected combo pickup goes straight out again at a new place, without waiting for the
        // spawn timer.
        pickup.Redeploy(PickupPosition());
        ResetPickupSpawnTimer();
    } else {
        ResetComboCounter();
    }
}

// Caps the combo at 6 and maps 1 to 6 onto a meter from 0 to 1, so that a combo of 3 shows (3 - 1)
// / 5 = 0.4. The meter may be absent; the counter is set all the same.
void BreakoutManager::SetComboCounter(int counter) {
    _comboCounter = std::min(counter, kMaxComboCounter);
    if (auto* meter = _gameState->ComboMeter()) {
        meter->SetMeterValue(static_cast<float>(_comboCounter - 1) / (kMaxComboCounter - 1));
        meter->SetComboCount(_comboCounter);
    }
}

void BreakoutManager::ShowComboMeter(bool shown) {
    if (auto* meter = _gameState->ComboMeter()) {
        meter->SetIsOn(shown);
        meter->SetIsShowing(shown);
    }
}

// Counts the effects that are paying, so that the bonus lasts until the last of them stops. Each
// start also begins the current interval anew.
void BreakoutManager::StartScoreBonus() {
    ++_scoreBonusRefCount;
    _scoreCountTimer = 0;
}

// An effect may expire in a later run than the one that counted it.
void BreakoutManager::StopScoreBonus() {
    _scoreBonusRefCount = std::max(_scoreBonusRefCount - 1, 0);
}

// Effects that outlast a trip go on, but what they were paying ends here.
void BreakoutManager::ResetScoreBonus() {
    _scoreBonusRefCount = 0;
    _scoreCountTimer = 0;
}

void BreakoutManager::SpawnPowerupMessage(std::string_view key, std::string_view suffix) {
    SpawnPopup(Localization::Localize(key).append(suffix), _ball->Owner().Position());
}

void BreakoutManager::SpawnDriftMessage(std::string_view key) {
    SpawnPopup(Localization::Localize(key), Owner().Position());
}

// The text is dropped when the pool has no popup to give.
void BreakoutManager::SpawnPopup(std::string_view text, Engine::Vec3 position) {
    if (auto* popup = Games::FloatingCombatText::SpawnFrom(_powerUpTextPool.Get())) {
        popup->ShowString(StripUnicode(text));
        popup->SetWorldPosition(position);
        popup->AlignToView(*_camera);
    }
}

void BreakoutManager::OnDeceleratorCollected() {
    _ball->Decelerate();
    SpawnPowerupMessage(FiftyFifty() ? "slow_mo" : "relax");
}

void BreakoutManager::OnDeceleratorExpired() {
    _ball->RestoreSpeed();
}

void BreakoutManager::OnFreezerCollected() {
    _ball->Freeze();
    SpawnPowerupMessage("chill_out");
}

void BreakoutManager::OnFreezerExpired() {
    _ball->Unfreeze();
}

void BreakoutManager::OnComboCollected() {
    // Has to come before the message, which quotes the new count: the first pickup collected shows
    // 2.
    SetComboCounter(_comboCounter + 1);
    // Brings the next deployment forward by the shortest spawn time, which may leave the timer
    // below zero and so already due.
    _pickupSpawnTimer -= _minPickupSpawnTime;
    ShowComboMeter(true);
    SpawnPowerupMessage("combo", std::to_string(_comboCounter));
}

void BreakoutManager::OnComboExpired() {
    ShowComboMeter(false);
    // Set directly, so the hidden meter keeps its old reading until the counter is next set
    // through SetComboCounter.
    _comboCounter = 1;
}

void BreakoutManager::OnColorSyncCollected() {
    int index = _lastColorIndex;
    // Draws again while the result is the colour that a plain ring was laid out with, so that the
    // change can be seen. For other rings the index is -1 and the first draw is taken. The size
    // check keeps a palette of one colour from looping forever.
    while (index == _lastColorIndex && _brickColors.size() > 1) {
        index = Engine::Random::Range(0, static_cast<int>(_brickColors.size()));
    }
    const Engine::Color color = _brickColors.at(index);
    // The ball goes first, because ColorizeBricks renews the filter with the ball's colour. The
    // other way round, the ball would pass through the bricks just coloured.
    _ball->SetColor(color);
    ColorizeBricks(color);
    SpawnPowerupMessage("be_one");
}

// The well and the shield start their bonus themselves.
void BreakoutManager::OnGravityWellCollected() {
    if (FiftyFifty()) {
        SpawnPowerupMessage("neutron_star");
    }
    Broadcast(Message::kGravityWellOn, _ball->Owner());
}

void BreakoutManager::OnGravityWellExpired() {
    Broadcast(Message::kGravityWellOff, _ball->Owner());
    StopScoreBonus();
    _ball->RestoreSpeed();
}

void BreakoutManager::OnInnerHubCollected() {
    SpawnPowerupMessage("mental_block");
    // BrickShield answers with kStartScoreBonus, which comes back to StartScoreBonus.
    // OnInnerHubExpired gives that bonus back.
    Broadcast(Message::kBrickShieldOn, _ball->Owner());
}

void BreakoutManager::OnInnerHubExpired() {
    Broadcast(Message::kBrickShieldOff, _ball->Owner());
    StopScoreBonus();
}

void BreakoutManager::OnColorSpinnerCollected() {
    // The first step comes a full period after collecting, and collecting again restarts the wait.
    _colorSpinTimer = _colorSpinPeriod;
    StartScoreBonus();
}

void BreakoutManager::OnColorSpinnerExpired() {
    StopScoreBonus();
    // Ends the spin, since UpdateColorSpin does nothing without a timer. The bricks keep the
    // colours they have by then.
    _colorSpinTimer.reset();
}

void BreakoutManager::OnDilateCollected() {
    // Nothing else asks for this effect's bonus, so it is started here and paired with the stop in
    // OnDilateExpired.
    StartScoreBonus();
    _hubScale.Contract();
}

void BreakoutManager::OnDilateExpired() {
    SpawnDriftMessage("expand_your_mind");
    StopScoreBonus();
    _hubScale.Relax();
}

}  // namespace ZorvikVune::OrbitLap
