/*
 * Runs a pickup through showing, collection, effect and expiry. Deploy starts the showing clock; a
 * touch replaces it with the effect clock, while a timeout merely hides the pickup. Hiding is
 * finished by the animator: on entering the state tagged Gone it calls OnDidAnimateOut, which
 * either removes the pickup or, after Redeploy, shows it again. The derived classes supply the
 * message announced on deployment.
 */
#include "games/brick/pickups.h"

#include "engine/core/text.h"
#include "games/brick/messages.h"

namespace ZorvikVune::OrbitLap {
namespace {

// One that is growing or shrinking cannot be collected until it is larger than this.
constexpr float kMinPickupScale = 0.25f;

}  // namespace

REGISTER_COMPONENT(PowerUp);
REGISTER_COMPONENT(PowerDown);

void Pickup::Describe(Engine::Schema<Pickup>& schema) {
    schema.Base<Pausable>()
        .Field("onCollected", &Pickup::_onCollected)
        .Field("onExpired", &Pickup::_onExpired)
        .Field("duration", &Pickup::_duration)
        .Field("timeoutDuration", &Pickup::_timeoutDuration);
}

void Pickup::Init(Engine::Collider2D& collector) {
    _collectCollider = collector;
    if (Animator().IsTagged("Off")) {
        Deactivate();
    } else {
        Hide(true);
    }
}

void Pickup::Deploy(Engine::Vec2 position) {
    Owner().SetPosition2D(position);
    Reactivate();
    Broadcast(SpawnedMessage());
}

void Pickup::Redeploy(Engine::Vec2 position) {
    Owner().SetPosition2D(position);
    Hide(true);
    // Makes OnDidAnimateOut reactivate the pickup at its new position instead of reporting it
    // removed.
    _wantsShow = true;
}

void Pickup::Hide(bool instantly) {
    if (instantly) {
        Animator().SetTrigger("instant");
        SetCollectable(false);
    }
    Animator().SetBool("on", false);
}

// Leaves the timers alone, so an effect that is running still expires and broadcasts its end.
void Pickup::Cancel() {
    if (_collected) {
        Deactivate();
    }
}

void Pickup::ResetTimers() {
    _effectTimer = 0;
    _timeoutTimer = 0;
}

// Only the message's name is put in lower case, so the effect has to be passed in lower case.
bool Pickup::HasEffect(std::string_view effect) const {
    return Engine::Contains(Engine::ToLower(_onCollected.Name()), effect);
}

void Pickup::FirstFrame() {
    ListenFor(Message::kReset, {this, &Pickup::Remove});
    Animator().StateEntered.Subscribe(this, [this, gone = Animator().Tag("Gone")](const Engine::AnimatorState& state) {
        if (state.tag == gone) {
            OnDidAnimateOut();
        }
    });
}

// One clock runs at a time: collection zeroes the showing clock, and reactivation zeroes the
// effect clock.
void Pickup::EachFrame() {
    if (_timeoutTimer > 0) {
        _timeoutTimer -= Engine::Time::Delta();
        if (_timeoutTimer <= 0) {
            Hide(false);
        }
    } else if (_effectTimer > 0) {
        _effectTimer -= Engine::Time::Delta();
        if (_effectTimer <= 0) {
            OnExpired();
        }
    }
}

void Pickup::WhenTriggerEntered(Engine::Collider2D&) {
    if (Owner().LocalScale().x > kMinPickupScale) {
        OnCollected();
    }
}

void Pickup::Reactivate() {
    _collected = false;
    _wantsShow = false;
    _effectTimer = 0;
    _timeoutTimer = _timeoutDuration;
    Animator().SetBool("on", true);
    SetCollectable(true);
}

void Pickup::Deactivate() {
    _collected = false;
    SetCollectable(false);
}

void Pickup::SetCollectable(bool collectable) {
    if (_collectCollider) {
        Owner().Require<Engine::Collider2D>().SetIgnored(*_collectCollider, !collectable);
    }
}

void Pickup::OnCollected() {
    // Set before the broadcast, so that listeners already find the pickup collected and, if it has
    // a duration, active.
    _collected = true;
    _effectTimer = _duration;
    _timeoutTimer = 0;
    Broadcast(_onCollected, Owner());
    Hide(true);
    // Covers a duration of 0, and also a listener that called ResetTimers during the broadcast
    // above: the effect then expires at once.
    if (_effectTimer <= 0) {
        OnExpired();
    }
    // OnDidAnimateOut broadcasts this again once the animator reaches Gone, so listeners hear it
    // twice for one collected pickup.
    Broadcast(Message::kRemovePickup, Owner());
    Broadcast(Message::kPickupCollected, Owner());
}

void Pickup::OnExpired() {
    Deactivate();
    Broadcast(_onExpired, Owner());
}

void Pickup::OnDidAnimateOut() {
    if (_wantsShow) {
        Reactivate();
    } else {
        Broadcast(Message::kRemovePickup, Owner());
        Deactivate();
    }
}

void PowerUp::OnStartLevel() {
    Broadcast(Message::kPickupRemoved, Owner());
}

std::string_view PowerUp::SpawnedMessage() const {
    return Message::kPowerUpSpawned;
}

std::string_view PowerDown::SpawnedMessage() const {
    return Message::kPowerDownSpawned;
}

}  // namespace ZorvikVune::OrbitLap
