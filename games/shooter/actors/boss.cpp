/*
 * Runs a boss built from several enemies. Calls from the pool and the spawner arrive at the boss,
 * which passes creation, spawning and despawning on to Parts(), and targets and shot pools to its
 * riders and orb weapons. It refuses damage while _invulnerable is set, and OnEnergyCoreDestroyed
 * clears that with the last core. Dead cores stay with the boss, and their Reset readies them for
 * another fight.
 */
#include "games/shooter/actors/boss.h"

#include "engine/audio/audio.h"
#include "engine/core/random.h"
#include "games/framework/game_state.h"
#include "games/shooter/actors/enemy_weapons.h"

namespace VozarIzudo {
namespace {

// The sway, in the viewport. It goes from side to side twice while it goes up and down once.
const Vec2 kSwayAmplitude{0.5f, 0.1f};
constexpr float kOrbitSeconds = 6;
constexpr float kDescentSeconds = 1;

// The damage of a pulse that removes things and awards nothing.
constexpr float kClearingPulse = -1;

}  // namespace

REGISTER_COMPONENT(EnemyBoss);
REGISTER_COMPONENT(BossComponent);
REGISTER_COMPONENT(BossEnergyCore);

void EnemyBoss::Describe(Schema<EnemyBoss>& schema) {
    schema.Base<EnemyBase>()
        .Field("shield", &EnemyBoss::_shield)
        .Field("energyCores", &EnemyBoss::_energyCores)
        .Handler<BusMessages>(Message::kEnergyCoreDestroyed, &EnemyBoss::OnEnergyCoreDestroyed);
}

void EnemyBoss::OnCreated(ComponentPool* parent) {
    EnemyBase::OnCreated(parent);
    SetStartingLayer("Enemy");
    for (EnemyBase* part : Parts()) {
        part->OnCreated(nullptr);
    }
}

void EnemyBoss::OnSpawned(bool wasInPlay) {
    EnemyBase::OnSpawned(wasInPlay);
    for (EnemyBase* part : Parts()) {
        part->OnSpawned(wasInPlay);
    }
    _continuingGame = false;
}

void EnemyBoss::OnDespawned() {
    EnemyBase::OnDespawned();
    Engine::PostSound(kStopMusic, Owner());
    for (EnemyBase* part : Parts()) {
        part->OnDespawned();
    }
    // Once a continue has been offered, the boss goes without ending the level. Otherwise the
    // abort is sent first and then the pulse, whose -1 the roster takes as removal instead of
    // damage.
    if (!_continuingGame) {
        Broadcast(Message::kAbortLevel);
        Broadcast(Message::kTriggerPulseBomb, kClearingPulse);
    }
}

void EnemyBoss::TakeDamage(float damage) {
    if (!_invulnerable) {
        EnemyBase::TakeDamage(damage);
    }
}

void EnemyBoss::TakeDeferredDamage(float damage) {
    if (!_invulnerable) {
        EnemyBase::TakeDeferredDamage(damage);
    }
}

void EnemyBoss::SetTargets(Object* playerTarget, Object* moveTarget) {
    for (EnemyBase* rider : RidersOf(Owner())) {
        rider->SetTargets(playerTarget, moveTarget);
    }
}

void EnemyBoss::SetShotPool(ComponentPool* pool) {
    for (EnemyBase* rider : RidersOf(Owner())) {
        rider->SetShotPool(pool);
    }
}

void EnemyBoss::SetSecondaryShotPool(ComponentPool* pool) {
    // Inactive weapons are included, so one that is switched off now still has its pool when it
    // wakes.
    for (auto* weapon : Owner().GetAllInChildren<EnemyOrbWeapon>(Engine::Inactive::Include)) {
        weapon->SetShotPool(pool);
        weapon->OnResetWeapon();
    }
}

void EnemyBoss::SetCountsAsTarget(bool countsAsTarget) {
    for (EnemyBase* rider : RidersOf(Owner())) {
        rider->SetCountsAsTarget(countsAsTarget);
    }
}

// It takes its place above the view at once, or it would show at its resting point until the first physics step.
void EnemyBoss::NotifySpawn() {
    Owner().SetPosition({ViewportToWorld(kRestingPoint + Vec2(0, 1)), 0});
    EnemyBase::NotifySpawn();
    for (EnemyBase* rider : RidersOf(Owner())) {
        rider->NotifySpawn();
    }
}

void EnemyBoss::FirstFrame() {
    ListenForDescribed(*this);  // A core's end, which the cores' data names.
    ListenFor(Message::kOfferContinue, {this, &EnemyBoss::OnOfferContinue});
}

void EnemyBoss::EachPhysicsStep() {
    if (InLimbo()) {
        return;
    }
    _moveTimer += Engine::Time::Delta();
    const float phase = 2 * Engine::kPi * _moveTimer / kOrbitSeconds;
    // At 1.5 seconds the phase is pi / 2, so the sway is 0.5 sideways and 0.1 * sin(pi / 4), about
    // 0.07, upward. The vertical half phase makes the whole path repeat every 12 seconds.
    const Vec2 sway = kSwayAmplitude * Vec2(std::sin(phase), std::sin(phase / 2));
    // Falls from 1 to 0 along a cosine: 1 at the start, which matches the place set in
    // NotifySpawn, about 0.71 after half a second, and 0 from one second on.
    const float descent = std::cos(Engine::Clamp01(_moveTimer / kDescentSeconds) * Engine::kPi / 2);
    Owner().SetPosition({ViewportToWorld(kRestingPoint + sway + Vec2(0, descent)), 0});
}

void EnemyBoss::Reset() {
    EnemyBase::Reset();
    ZorvikVune::GameState::PostMusicEvent(kStopMusic);
    ZorvikVune::GameState::PostMusicEvent(kBossMusic);
    _moveTimer = 0;
    _energyCoresDestroyed = 0;
    _invulnerable = true;
    MakeHurtable();
    _shield->SetActive(true);
}

void EnemyBoss::OnEnergyCoreDestroyed(Object* core) {
    // Tested before the count goes up. With three cores, the first three messages each send an arc
    // and an added spawn, the third also drops the shield, and a fourth only counts.
    if (_energyCoresDestroyed < _energyCores.size()) {
        Broadcast(Message::kSpawnSingleArc, core);
        Broadcast(Message::kAddSpawn);
    }
    if (++_energyCoresDestroyed == _energyCores.size()) {
        Broadcast(Message::kDestroyedFinalEnergyCore, core);
        _invulnerable = false;
        _shield->SetActive(false);
    }
}

std::vector<EnemyBase*> EnemyBoss::Parts() const {
    std::vector<EnemyBase*> parts;
    for (const auto& child : Owner().Children()) {
        auto* part = child->Get<EnemyBase>();
        // Enemies nested deeper are not found, so a new part has to sit in one of these two places
        // to be created, spawned and despawned with the boss.
        if (!part && child->ChildCount() > 0) {
            part = child->Child(0).Get<EnemyBase>();
        }
        if (part) {
            parts.push_back(part);
        }
    }
    return parts;
}

void BossComponent::Describe(Schema<BossComponent>& schema) {
    schema.Field("parent", &BossComponent::_parent).Field("invulnerable", &BossComponent::_invulnerable);
}

void BossComponent::WhenTriggerEntered(Engine::Collider2D& other) {
    if (_parent && !_invulnerable) {
        _parent->WhenTriggerEntered(other);
    }
}

void BossEnergyCore::Describe(Schema<BossEnergyCore>& schema) {
    schema.Base<EnemyBase>()
        .Field("scaleCurve", &BossEnergyCore::_scaleCurve)
        .Field("pulseFreq", &BossEnergyCore::_pulseFreq)
        .Field("pulseVariance", &BossEnergyCore::_pulseVariance)
        .Field("pulseAmplitude", &BossEnergyCore::_pulseAmplitude)
        .Field("root", &BossEnergyCore::_root);
}

// It stays among the tracked enemies, which keeps the guns of the boss's reinforcements slow.
void BossEnergyCore::OnDespawned() {
    // Both DespawnOnAnimDone and the boss's own despawning can lead here. The exchange sets the
    // flag and returns its old value, so the message goes out once until Reset clears it.
    if (!std::exchange(_despawned, true)) {
        Broadcast(Message::kDespawnedEnemy, this);
    }
}

void BossEnergyCore::EachPhysicsStep() {
    if (InLimbo()) {
        return;
    }
    _pulseTimer += Engine::Time::Delta();
    // PingPong climbs to 1 and falls back, so a full pulse takes 2 / _ownPulseFreq seconds. A
    // curve value of 1 with an amplitude of 0.1 gives a scale of 1.1.
    const float scale = 1 + _scaleCurve.Evaluate(Engine::PingPong(_pulseTimer * _ownPulseFreq, 1)) * _pulseAmplitude;
    _root->SetLocalScale({scale, scale, 1});
}

void BossEnergyCore::Reset() {
    EnemyBase::Reset();
    MakeHurtable();
    _pulseTimer = 0;
    _despawned = false;
    // Each core draws its own rate, so they drift out of step. The defaults of 1 and 0.1 give 0.9
    // to 1.1.
    _ownPulseFreq = _pulseFreq * (1 + Engine::Random::Range(-_pulseVariance, _pulseVariance));
    _root->SetLocalScale(Vec3(1));
    Reappear();
}

}  // namespace VozarIzudo
