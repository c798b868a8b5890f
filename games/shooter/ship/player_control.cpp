/*
 * Ties the ship's parts together: the robot supplies tilt and shakes, the pilot moves the ship,
 * and weapons, refits and health each keep their own state. Listen has to run before Init, since
 * it fetches the parts that Init resets. Contacts lead to TakeDamage and, when the armor is gone,
 * to Despawn, which moves the ship to another layer and waits for a tap that asks for a continue.
 * The level manager's messages then save the fit-out and bring it back through `_saveState`.
 */
#include "games/shooter/ship/player_control.h"

#include "engine/audio/audio.h"
#include "engine/core/text.h"
#include "engine/graph/graph_owner.h"
#include "games/shooter/actors/power_up_control.h"
#include "games/shooter/ship/ship_pilot.h"
#include "games/shooter/ship/ship_refits.h"
#include "games/shooter/ship/ship_robot.h"

namespace VozarIzudo {
namespace {

// The most that one tech bonus spends.
constexpr int kMaxTechPoints = 3;

constexpr int kSecretTapCount = 3;
constexpr double kSecretTapSeconds = 0.6;

constexpr Engine::Color kShieldFlashColor{0, 0, 1, 1};
constexpr Engine::Color kArmorFlashColor{1, 0, 0, 1};

// Contact with such a body hurts at intervals for as long as it lasts, where other colliders act
// once on entry.
bool IsBossBody(const Engine::Collider2D& collider) {
    return collider.Owner().GetLayer().Name() == "BossBody";
}

// For the graph that runs the robot's display.
void AnnounceArmor(float armor) {
    Engine::GraphOwner::SendGlobalEvent("DraskII_SetHealth", fmt::format("{}", armor));
}

}  // namespace

REGISTER_COMPONENT(PlayerControl);

void PlayerControl::Describe(Schema<PlayerControl>& schema) {
    schema.Base<Pausable>()
        .Field("poolBulletSparks", &PlayerControl::_poolBulletSparks)
        .Field("explosionSounds", &PlayerControl::_explosionSounds)
        .Field("onPlayerTookDamage", &PlayerControl::_onPlayerTookDamage)
        .Field("bossDamageInflictPeriod", &PlayerControl::_bossDamageInflictPeriod)
        .Field("reverseTime", &PlayerControl::_reverseTime)
        .Operation("RestoreShields", &PlayerControl::RestoreShields)
        .Operation("RestoreArmor", &PlayerControl::RestoreArmor)
        .Operation("AwardContinue", &PlayerControl::AwardContinue)
        .Operation("OnShowTechBonus", &PlayerControl::OnShowTechBonus)
        .Handler<BusMessages>(Message::kBossDestroyed, &PlayerControl::OnBossDestroyed);
}

void PlayerControl::Listen() {
    _robot = Owner().Require<ShipRobot>();
    _pilot = Owner().Require<ShipPilot>();
    _weapons = Owner().Require<ShipWeapons>();
    _refits = Owner().Require<ShipRefits>();
    _health = Owner().Require<PlayerHealth>();

    // A shake and a tap on the screen both end in TriggerRefit, so they share its conditions.
    _robot->Shaken.Subscribe(this, &PlayerControl::TriggerRefit);
    _pilot->Listen();
    ListenFor(Message::kPlayerBulletHit, {this, &PlayerControl::OnPlayerBulletHit});
    ListenFor(Message::kPlayerTakeDamage, {this, &PlayerControl::OnStructurePointLost});
    ListenFor(Message::kAwardTechBonus, {this, &PlayerControl::OnAwardTechBonus});
    ListenFor(Message::kAwardSilentTechBonus, {this, &PlayerControl::OnAwardSilentTechBonus});
    ListenFor(Message::kSpawnTechBonus, {this, &PlayerControl::OnSpawnTechBonus});
    ListenFor(Message::kSavePlayerState, {this, &PlayerControl::OnSavePlayerState});
    ListenFor(Message::kResetPlayer, {this, &PlayerControl::OnResetPlayer});
    ListenFor(Message::kActivateWeapon, {this, &PlayerControl::OnActivateWeapon});
    ListenFor(Message::kDeactivateWeapon, {this, &PlayerControl::OnDeactivateWeapon});
    ListenForDescribed(*this);  // The boss's end, which the boss's data names.
    ListenFor(Message::kActivateDebugPower, {_health.Get(), &PlayerHealth::ActivateDebugPower});
    // Escorts that a power-up left falling past the boss brought back do not follow the ship home.
    ListenFor(Message::kRevealHomeworld, {_refits.Get(), &ShipRefits::Dismiss});
}

// Also the first half of OnResetPlayer, so it must leave `_saveState` alone.
void PlayerControl::Init() {
    Owner().SetActive(true);
    SetLayers("Player");
    _robot->Reset();
    _pilot->Reset();
    _weapons->SetFitOut({});
    _weapons->SetWeaponActive(false);
    _refits->Reset();
    _health->Reset();
    _techPoints = 0;
    _refitTimer = 0;
    _playerDead = false;
    _wantsContinue = false;
}

// Once Despawn has marked the ship dead, further hits are ignored until Init, so one death
// announces one game over. A hit that leaves the armor unchanged makes no sparks, but it still
// raises the damage event, as does the fatal one.
void PlayerControl::TakeDamage(float damage) {
    if (_playerDead) {
        return;
    }
    const float before = _health->Armor();
    _health->TakeDamage(damage);
    if (_health->Armor() <= 0) {
        Despawn();
    } else if (_health->Armor() < before) {
        _poolBulletSparks->SpawnAt(Owner().Position());
    }
    AnnounceArmor(_health->Armor());
    _onPlayerTookDamage.Invoke();
}

void PlayerControl::OnScreenTapped(Vec3 /*screenPosition*/, Vec3 /*worldPosition*/) {
    if (Paused() || !Owner().IsActive()) {
        return;
    }
    CountCheatTap();
    // The flag is cleared as it is read, so one death gives one request. Later taps go on to
    // TriggerRefit, which refuses while the ship is dead.
    if (std::exchange(_wantsContinue, false)) {
        Broadcast(Message::kContinueGame);
    } else {
        TriggerRefit();
    }
}

void PlayerControl::EachFrame() {
    // The lower bound makes the timer land on exactly 0, which the equality tests here and in
    // EachPhysicsStep rely on.
    _refitTimer = InLimbo(Owner()) ? 0 : std::max(0.0f, _refitTimer - Engine::Time::Delta());
    if (!InLimbo(Owner()) && _refitTimer == 0) {
        _weapons->RunFiringClock();
    }
}

void PlayerControl::EachPhysicsStep() {
    // Carries out a despawn that was asked for through the flag; Despawn clears it, so it happens
    // once.
    if (_wantsDespawn) {
        Despawn();
    }
    // The autopilot keeps flying during a refit; only the player's steering waits for the timer.
    if (!_pilot->IsPlayerSteering()) {
        _pilot->RunAutopilot();
    } else if (_refitTimer == 0) {
        _pilot->Steer(_robot->TiltPoint(), _robot->LerpFactor());
    }
}

void PlayerControl::WhenTriggerEntered(Engine::Collider2D& other) {
    const auto* powerUp =
        Engine::Contains(other.Owner().Tag(), "PowerUp") ? other.Owner().Get<PowerUpControl>() : nullptr;
    if (IsBossBody(other)) {
        // With the timer at 0 the first WhenTriggerStays does its damage at once, so entry itself
        // need not.
        _bossImpactTimer = 0;
    } else if (powerUp) {
        // The ability is copied into the callback, which therefore no longer depends on the
        // power-up when it runs. A collider tagged as a power-up but without the component falls
        // through to the damage branch.
        CallLater(0, {this, [this, ability = powerUp->Ability()] { Owner().Send(ability); }});
    } else {
        TakeDamageFrom(other);
    }
}

void PlayerControl::WhenTriggerStays(Engine::Collider2D& other) {
    if (Paused() || !IsBossBody(other)) {
        return;
    }
    if (_bossImpactTimer <= 0) {
        TakeDamageFrom(other);
        // Adding the period, instead of setting it, carries over any overshoot: with a period of
        // 0.5 and the timer at -0.01, the next wait is 0.49, so the average rate holds.
        _bossImpactTimer += _bossDamageInflictPeriod;
    } else {
        _bossImpactTimer -= Engine::Time::Delta();
    }
}

// Nor by a shake in a pause, when the robot in the hand is most often put down: that would spend a power unasked.
void PlayerControl::TriggerRefit() {
    if (!Paused() && !_playerDead && _refitTimer <= 0) {
        // While this timer runs, EachFrame holds the ship's fire and a further shake or tap does
        // nothing.
        _refitTimer = _reverseTime;
        _refits->UseRefitPower();
    }
}

void PlayerControl::CountCheatTap() {
    if (_taps++ == 0) {
        _tapStartTime = Engine::Time::Now();
    }
    if (_taps < kSecretTapCount) {
        return;
    }
    _taps = 0;
    if (Engine::Time::Now() - _tapStartTime < kSecretTapSeconds) {
        Broadcast(Message::kActivateDebugPower, GameCamera().WorldToViewport(Owner().Position()));
        Engine::PostSound("PLAY_OLP_CHORDS_1", Owner());
    }
}

// The dead flag is set before the broadcasts, so damage or a refit set off by a listener is
// already refused. The ship is not deactivated here, because OnScreenTapped needs an active owner
// to turn the next tap into a continue.
void PlayerControl::Despawn() {
    Explode();
    _playerDead = true;
    _wantsContinue = true;
    _wantsDespawn = false;
    Broadcast(Message::kPlayerDied);
    Broadcast(Message::kGameOver, this);
    _robot->StopFlashing();
    _refits->Dismiss();
    SetLayers("Limbo");
}

void PlayerControl::Explode() {
    Broadcast(Message::kExplosionSpawned, Owner());
    PlayRandomSound(_explosionSounds, Owner());
}

void PlayerControl::SetLayers(std::string_view layerName) {
    SetLayer(Owner(), layerName);
    // Reaches the direct children only; anything deeper keeps its layer.
    for (const auto& child : Owner().Children()) {
        SetLayer(*child, layerName);
    }
}

void PlayerControl::SetWeaponActive(bool active) {
    _weapons->SetWeaponActive(active);
    // Wingmen stop and start with the ship's own weapons, so callers should switch both through
    // this method.
    _refits->SetWingmenFiring(active);
}

void PlayerControl::RestoreShields() {
    _robot->FlashColor(kShieldFlashColor);
    _health->UpdateShield(_health->MaxShield());
}

void PlayerControl::RestoreArmor() {
    _robot->FlashColor(kArmorFlashColor);
    _health->UpdateArmor(_health->MaxArmor());
    AnnounceArmor(_health->MaxArmor());
    Engine::GraphOwner::SendGlobalEvent("TriggerDisplayStateChange", "RestoreArmor");
}

void PlayerControl::OnPlayerBulletHit(Object* bullet) {
    if (bullet) {
        _poolBulletSparks->SpawnAt(bullet->Position());
    }
}

void PlayerControl::OnStructurePointLost() {
    if (_weapons->LoseSomething()) {
        // Just the effect and its sound: the ship lives on, since ending it is left to Despawn.
        Explode();
    }
}

void PlayerControl::OnSpawnTechBonus() {
    // With 5 points the first call spends 3 and the second the remaining 2. A third spends nothing
    // and only shows the message.
    const int spent = std::clamp(_techPoints, 0, kMaxTechPoints);
    if (spent > 0) {
        Broadcast(Message::kSpawnLinkedPowerups, spent);
    }
    // The text is chosen before the points are taken off; otherwise spending the last of them
    // would report that there was no bonus.
    Broadcast(Message::kShowInGameMessage, TechBonusText());
    _techPoints -= spent;
}

void PlayerControl::OnShowTechBonus(Engine::Text* label) const {
    if (label) {
        label->SetText(TechBonusText());
    }
}

void PlayerControl::OnSavePlayerState() {
    // The shield is kept only as present or not, so it comes back full however little was left.
    // Armor and tech points are not saved and restart as Init sets them.
    _saveState = {.weapons = _weapons->GetFitOut(),
                  .pulseBombCount = _refits->AvailablePulseBombs(),
                  .hasWingmen = _refits->HasWingmen(),
                  .hadShield = _health->Shield() > 0};
}

void PlayerControl::OnResetPlayer() {
    // Init has to come first, because it resets the very parts that the saved values are then put
    // into; run later, it would wipe them out again.
    Init();
    _health->UpdateShield(_saveState.hadShield ? _health->MaxShield() : 0);
    _weapons->SetFitOut(_saveState.weapons);
    if (_saveState.hasWingmen) {
        _refits->AddWingmen();
    }
    // Bombs are given back one call at a time, so a saved count of 0 adds none.
    for (int i = 0; i < _saveState.pulseBombCount; ++i) {
        _refits->AddPulseBomb();
    }
}

void PlayerControl::OnBossDestroyed() {
    _refits->Dismiss();
    _health->UpdateShield(-_health->Shield());
    SetWeaponActive(false);
}

std::string PlayerControl::TechBonusText() const {
    return Localize(_techPoints > 0 ? "choose_your_tech" : "no_tech_bonus");
}

}  // namespace VozarIzudo
