#pragma once

#include "engine/animation/animator.h"
#include "games/shooter/actors/contracts.h"

namespace VozarIzudo {

// An escort that flies in from the side, keeps station in front of the ship or behind it, and fires the way it faces.
class Wingman final : public Pausable, public BasicImpacter, public Engine::ContactListener2D {
public:
    static void Describe(Schema<Wingman>& schema);

    bool IsInPlay() const { return !InLimbo(Owner()); }
    bool IsLeaving() const { return _movement == Movement::Exit; }

    bool WantsForwardFacing() const { return _wantsForwardFacing; }
    void SetWantsForwardFacing(bool forward) { _wantsForwardFacing = forward; }
    void SetWeaponActive(bool active) { _weaponActive = active; }
    void SetBulletPool(ComponentPool* pool) { _bulletPool = pool; }

    // Both go by the side of the ship that its station is on.
    void ApproachPlayer(Vec2 shipPosition);
    void LeavePlayer(Vec2 shipPosition);
    void Deactivate();
    void Repair() { _armor = _maxArmor; }

    float GetDamageInflicted() const override { return _armor; }
    void TakeDamage(float damage) override;
    void DespawnNextFrame() override { _wantsDespawn = true; }
    bool IsVisible() const override { return IsDrawn(Owner()); }

private:
    enum class Movement { None, Approach, KeepStation, Exit };

    void WhenCreated() override { Deactivate(); }
    void EachFrame() override;
    void WhenTriggerEntered(Engine::Collider2D& other) override { TakeDamageFrom(other); }

    // Where it keeps beside the ship, but never so near an edge that part of it would leave the view.
    Vec2 Station() const;
    Vec2 OffScreenPoint(Vec2 shipPosition) const;

    // True once it is there.
    bool FlyTo(Vec2 target);
    void KeepStation();
    void Fire();

    Ref<Object> _moveTargetFront;
    Ref<Object> _moveTargetRear;
    Ref<Engine::Animator> _safeAnimator;
    float _approachDuration = 0.5f;
    float _viewportXoffLeft = -0.1f;
    float _viewportXoffRight = 1.1f;

    // Degrees a second: toward its station, and to face up or down.
    float _turnSpeed = 90;
    float _snapTurnSpeed = 720;

    // The part of the way to its station that it covers in each frame.
    float _followLerpFactor = 0.5f;
    float _rateOfFire = 3;
    float _bulletOffset = 0.15f;
    float _maxArmor = 150;

    Ref<ComponentPool> _bulletPool;
    Movement _movement = Movement::None;
    Vec2 _exitTarget;
    float _armor = 0;
    float _approachTimer = 0;
    float _shootTimer = 0;
    bool _wantsForwardFacing = true;
    bool _weaponActive = false;
    bool _wantsDespawn = false;
};

}  // namespace VozarIzudo
