#pragma once

#include "games/shooter/actors/contracts.h"

namespace VozarIzudo {

// A shot of the ship or of a wingman, or at speed 0 a mine. It flies along its up axis until it hits or leaves the
// view.
class PlayerBullet final : public Pausable, public PoolEntity, public BasicImpacter, public Engine::ContactListener2D {
public:
    static void Describe(Schema<PlayerBullet>& schema);

    float GetDamageInflicted() const override { return _damageInflicted; }
    void DespawnNextFrame() override {}
    bool IsVisible() const override { return IsDrawn(Owner()); }

private:
    void EachFrame() override;
    void WhenTriggerEntered(Engine::Collider2D& other) override;

    float _damageInflicted = 25;
    float _shotSpeed = 0;
    bool _destroyOnImpact = true;
};

}  // namespace VozarIzudo
