#pragma once

#include <vector>

#include "games/shooter/actors/enemy_base.h"

namespace VozarIzudo {

// Comes down from above and sways near the top, behind a shield that lasts as long as any of its energy cores. Its
// going ends the level.
class EnemyBoss final : public EnemyBase {
public:
    // Where it comes to rest, in the viewport.
    static inline const Vec2 kRestingPoint{0.5f, 0.85f};

    static void Describe(Schema<EnemyBoss>& schema);

    void OnCreated(ComponentPool* parent) override;
    void OnSpawned(bool wasInPlay) override;
    void OnDespawned() override;

    void TakeDamage(float damage) override;
    void TakeDeferredDamage(float damage) override;

    // These are for its parts; the boss itself is never a target.
    void SetTargets(Object* playerTarget, Object* moveTarget) override;
    void SetShotPool(ComponentPool* pool) override;
    void SetSecondaryShotPool(ComponentPool* pool) override;
    void SetCountsAsTarget(bool countsAsTarget) override;
    void NotifySpawn() override;

private:
    void FirstFrame() override;
    void EachPhysicsStep() override;
    void Reset() override;
    void CheckForEscape() override {}
    void OnEnergyCoreDestroyed(Object* core);
    void OnOfferContinue() { _continuingGame = true; }

    // The enemy of each direct child, or else of that child's first child.
    std::vector<EnemyBase*> Parts() const;

    Ref<Object> _shield;
    std::vector<Ref<NonPlayerActor>> _energyCores;

    float _moveTimer = 0;
    size_t _energyCoresDestroyed = 0;
    bool _invulnerable = true;

    // The player has died, so the boss's removal is no victory.
    bool _continuingGame = false;
};

// A piece of the boss's body with a collider of its own. Unless it is `invulnerable`, hits on it are hits on the boss.
class BossComponent final : public Engine::Component, public BasicImpacter, public Engine::ContactListener2D {
public:
    static void Describe(Schema<BossComponent>& schema);

    float GetDamageInflicted() const override { return _parent ? _parent->GetDamageInflicted() : 0; }
    void TakeDamage(float damage) override { _parent->TakeDamage(damage); }
    void TakeDeferredDamage(float damage) override { _parent->TakeDeferredDamage(damage); }
    void DespawnNextFrame() override { _parent->DespawnNextFrame(); }
    bool IsVisible() const override { return _parent && _parent->IsVisible(); }

private:
    void WhenTriggerEntered(Engine::Collider2D& other) override;

    Ref<EnemyBase> _parent;
    bool _invulnerable = true;
};

// One of the pulsing sources of the boss's shield. Dead, it waits in limbo until the boss is spawned again.
class BossEnergyCore final : public EnemyBase {
public:
    static void Describe(Schema<BossEnergyCore>& schema);

    void OnDespawned() override;

private:
    void EachPhysicsStep() override;
    void Reset() override;
    void CheckForEscape() override {}
    void DespawnOnAnimDone() override { OnDespawned(); }

    Engine::Curve _scaleCurve;
    float _pulseFreq = 1;
    float _pulseVariance = 0.1f;
    float _pulseAmplitude = 0.1f;

    // What pulses.
    Ref<Object> _root;

    float _pulseTimer = 0;
    float _ownPulseFreq = 0;
    bool _despawned = false;
};

}  // namespace VozarIzudo
