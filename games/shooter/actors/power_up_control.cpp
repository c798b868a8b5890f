/*
 * Moves a power-up down the view and settles how it ends: taken by a touch on its trigger, or
 * missed once it has left the view. Both endings set their flag, broadcast with this object, and
 * then return it to the pool. OnSpawned clears the flags, so that a reused object can be taken or
 * missed anew.
 */
#include "games/shooter/actors/power_up_control.h"

#include "games/shooter/backdrop/speed_controller.h"
#include "games/shooter/motion.h"

namespace VozarIzudo {
namespace {

// The time that it has to come into view.
constexpr float kMinLifeSeconds = 1;

}  // namespace

REGISTER_COMPONENT(PowerUpControl);

void PowerUpControl::Describe(Schema<PowerUpControl>& schema) {
    schema.Base<Pausable>()
        .Field("ability", &PowerUpControl::_ability)
        .Field("despawnMessageKey", &PowerUpControl::_despawnMessageKey)
        .Field("moveSpeed", &PowerUpControl::_moveSpeed)
        .Field("explosionSounds", &PowerUpControl::_explosionSounds);
}

void PowerUpControl::OnSpawned(bool /*wasInPlay*/) {
    _lifeTimer = 0;
    _wasOutOfView = false;
    _wasCollected = false;
    _wasTechBonused = false;
}

std::optional<std::string> PowerUpControl::PublishString() const {
    return _wasTechBonused ? Localize("tech_bonus_held") : _despawnMessageKey.Localized();
}

Vec3 PowerUpControl::Location() const {
    // A missed one is already out of sight, so its text is placed at the lower reach of the view
    // instead of at its own height.
    const Vec3 position = Owner().Position();
    return {position.x, _wasTechBonused ? -ViewReach() : position.y, position.z};
}

void PowerUpControl::EachFrame() {
    Move(Owner(), {0, -_moveSpeed * Engine::Time::Delta() * SpeedController::MasterSpeed()});
    _lifeTimer += Engine::Time::Delta();
    if (_lifeTimer > kMinLifeSeconds) {
        CheckForEscape();
    }
}

void PowerUpControl::WhenTriggerEntered(Engine::Collider2D&) {
    if (_wasCollected || _wasTechBonused) {
        return;
    }
    _wasCollected = true;
    Broadcast(Message::kPowerupCollected, this);
    Broadcast(Message::kSpawnPowerupText, this);
    PlayRandomSound(_explosionSounds, Owner());
    ReturnToPool();
}

void PowerUpControl::CheckForEscape() {
    const bool outOfView = !IsDrawn(Owner());
    // Two checks in a row must find it out of view: the first sets _wasOutOfView, the second ends
    // it, and a frame in view between them starts the count again.
    if (std::exchange(_wasOutOfView, outOfView) && outOfView && !_wasCollected && !_wasTechBonused) {
        // Set before the broadcasts, because PublishString and Location choose the bonus text and
        // its place by this flag.
        _wasTechBonused = true;
        Broadcast(Message::kAwardTechBonus);
        Broadcast(Message::kSpawnPowerupText, this);
        ReturnToPool();
    }
}

}  // namespace VozarIzudo
