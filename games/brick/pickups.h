#pragma once

#include <string>
#include <string_view>

#include "engine/animation/animator.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/contact_listener.h"
#include "games/framework/pause.h"
#include "games/framework/switchboard.h"

namespace ZorvikVune::OrbitLap {

// Shows inside the ring for a while. If the ball touches it, it broadcasts `onCollected`, and `duration` seconds later
// `onExpired`: those names choose its effect, and `~` gives none.
//
// Its animator has the bool "on", the trigger "instant" and states tagged On and Off, and passes through one tagged
// Gone whenever the pickup has left, at once or not.
class Pickup : public Games::Pausable, public Engine::ContactListener2D {
public:
    static void Describe(Engine::Schema<Pickup>& schema);

    // Hides it, and says what collects it.
    void Init(Engine::Collider2D& collector);
    void Deploy(Engine::Vec2 position);

    // Vanishes, and then appears at the new place unannounced.
    void Redeploy(Engine::Vec2 position);
    void Hide(bool instantly);

    // One that has been collected no longer counts as such.
    void Cancel();

    // Stops both clocks, with nothing told of it.
    void ResetTimers();

    bool Deployed() const { return Animator().IsTagged("On"); }
    bool Collected() const { return _collected; }

    // Its effect is running.
    bool IsActive() const { return _effectTimer > 0 && _timeoutTimer == 0; }

    virtual bool IsComboPowerUp() const { return false; }

protected:
    // By the name of its message, in lower case.
    bool HasEffect(std::string_view effect) const;

private:
    virtual std::string_view SpawnedMessage() const = 0;

    void FirstFrame() override;
    void EachFrame() override;
    void WhenTriggerEntered(Engine::Collider2D& other) override;

    Engine::Animator& Animator() const { return Owner().Require<Engine::Animator>(); }
    void Reactivate();
    void Deactivate();
    void SetCollectable(bool collectable);
    void Remove() { Hide(false); }
    void OnCollected();
    void OnExpired();
    void OnDidAnimateOut();

    Games::BusMessage _onCollected;
    Games::BusMessage _onExpired;

    // Seconds of effect, and of showing.
    float _duration = 3;
    float _timeoutDuration = 3;

    Engine::Ref<Engine::Collider2D> _collectCollider;
    float _effectTimer = 0;
    float _timeoutTimer = 0;
    bool _collected = false;
    bool _wantsShow = false;
};

// A pickup that helps.
class PowerUp final : public Pickup {
public:
    bool IsComboPowerUp() const override { return HasEffect("combo"); }
    bool IsDeceleratorPowerUp() const { return HasEffect("decelerator"); }
    void OnStartLevel();

private:
    std::string_view SpawnedMessage() const override;
};

// A pickup that hinders.
class PowerDown final : public Pickup {
public:
    bool IsDilator() const { return HasEffect("dilate"); }

private:
    std::string_view SpawnedMessage() const override;
};

}  // namespace ZorvikVune::OrbitLap
