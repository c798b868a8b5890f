/*
 * Holds the rules of health, visibility and removal that enemies and hazards share. OnCreated
 * records what stays the same over all lives, and OnSpawned clears the rest for a new one. In
 * play, each frame settles deferred damage, then a requested despawn, then the check for escape.
 * Death and escape both lead to limbo, where the frames only wait for the animation before the
 * object goes back to its pool.
 */
#include "games/shooter/actors/non_player_actor.h"

#include "engine/core/log.h"
#include "engine/render/renderer.h"

namespace VozarIzudo {
namespace {

constexpr float kOffscreenKillSeconds = 0.5f;

}  // namespace

REGISTER_COMPONENT(Exploder);

void NonPlayerActor::Describe(Schema<NonPlayerActor>& schema) {
    schema.Base<Pausable>()
        .Field("maxHealth", &NonPlayerActor::_maxHealth)
        .Field("impactDamage", &NonPlayerActor::_impactDamage)
        .Field("pointsValue", &NonPlayerActor::_pointsValue)
        .Field("initialEscapeTimeModifier", &NonPlayerActor::_initialEscapeTimeModifier)
        .Field("onDestroyedMessage", &NonPlayerActor::_onDestroyedMessage)
        .Field("explosionSounds", &NonPlayerActor::_explosionSounds);
}

void NonPlayerActor::OnCreated(ComponentPool* parent) {
    PoolEntity::OnCreated(parent);
    _animator = Owner().Get<Engine::Animator>();
    _curHealth = _maxHealth;
    _startingLayer = Owner().GetLayer();
}

void NonPlayerActor::OnSpawned(bool /*wasInPlay*/) {
    _secondsOutOfView = 0;
    _deferredDamage = 0;
    _wasVisible = false;
    _hurtable = false;
    _isDestroyed = false;
    // Comes through the virtual call, so a turret also reappears here.
    Reset();
}

void NonPlayerActor::TakeDamage(float damage) {
    if (!_hurtable || InLimbo()) {
        return;
    }
    // Negative damage kills outright: at 30 health it takes 60 and leaves -30. Other amounts are
    // rounded to whole points.
    _curHealth -= damage < 0 ? 2 * _curHealth : Engine::RoundToInt(damage);
    if (_curHealth <= 0) {
        Die();
    } else if (damage > 0 && _animator) {
        _animator->SetTrigger("update");
    }
}

void NonPlayerActor::TakeDeferredDamage(float damage) {
    // Hits before the actor has first been seen are dropped, not kept for later.
    if (_hurtable) {
        _deferredDamage += damage;
    }
}

bool NonPlayerActor::ReadyToDespawn() const {
    // Without an animator or a pool there is nothing to wait for.
    return !_animator || !Parent() || _animator->IsInState("Off");
}

void NonPlayerActor::EachFrame() {
    if (InLimbo()) {
        DespawnOnAnimDone();
        return;
    }
    if (_deferredDamage > 0) {
        // The sum is emptied as it is handed over, so it cannot be applied twice.
        TakeDamage(std::exchange(_deferredDamage, 0));
    }
    if (_wantsDespawn) {
        Despawn();
    }
    // Asked again, since the damage or the despawn above may have ended this life, and a dead
    // actor must not be reported as escaped.
    if (!InLimbo()) {
        CheckForEscape();
    }
}

void NonPlayerActor::Reset() {
    _curHealth = _maxHealth;
    _wantsDespawn = false;
    Owner().SetLayer(_startingLayer);
}

// Without a picture it is never seen, so it goes after the longer wait and can never hold up the end of a wave.
void NonPlayerActor::CheckForEscape() {
    if (!Owner().Get<Engine::Renderer>() && !std::exchange(_reportedNoRenderer, true)) {
        Engine::Log::Warning("SpriteRenderer is null!");
    }
    _secondsOutOfView = CheckVisibility() ? 0 : _secondsOutOfView + Engine::Time::Delta();
    // Once seen, an actor has 0.5 seconds out of view. Before that the modifier stretches the
    // wait, so a value of 4 would give it 2 seconds to come into view.
    if (_secondsOutOfView > kOffscreenKillSeconds * (_wasVisible ? 1 : _initialEscapeTimeModifier)) {
        SignalEscape();
        Despawn();
    }
}

void NonPlayerActor::PlayExplosion() {
    // Lets one explosion through in each life; OnSpawned clears the flag.
    if (std::exchange(_isDestroyed, true)) {
        return;
    }
    Broadcast(Message::kExplosionSpawned, Owner());
    Broadcast(_onDestroyedMessage, Owner());
    Exploded.Raise();
    PlayRandomSound(_explosionSounds, Owner());
}

void NonPlayerActor::Despawn() {
    _wantsDespawn = false;
    SendToLimbo(Owner());
}

void NonPlayerActor::DespawnOnAnimDone() {
    // An actor without a pool is switched off but not destroyed.
    if (!Parent()) {
        Owner().SetActive(false);
    } else if (ReadyToDespawn()) {
        ReturnToPool();
    }
}

void NonPlayerActor::AwardPoints() {
    Broadcast(Message::kSpawnCombatText, this);
    Broadcast(Message::kAddScore, _pointsValue);
}

bool NonPlayerActor::CheckVisibility() {
    const bool visible = IsVisible();
    _wasVisible |= visible;
    // Once set, both flags hold until the next spawn, so an actor that leaves the view can still
    // be hurt.
    _hurtable |= visible;
    return visible;
}

void Exploder::Describe(Schema<Exploder>& schema) {
    schema.Field("poolName", &Exploder::_poolName)
        .Field("explosionPool", &Exploder::_explosionPool)
        .Field("willUseDefaultExplosion", &Exploder::_willUseDefaultExplosion);
}

}  // namespace VozarIzudo
