#pragma once

#include <string>

#include "engine/device/localization.h"
#include "games/framework/effects/floating_combat_text.h"
#include "games/shooter/actors/contracts.h"
#include "games/shooter/ship/abilities.h"

namespace VozarIzudo {

// Falls down the screen for the ship to take. One that is missed becomes a tech point.
class PowerUpControl final : public Pausable,
                             public PoolEntity,
                             public SpawnedEntity,
                             public ZorvikVune::Games::ValuePublisher,
                             public Engine::ContactListener2D {
public:
    static void Describe(Schema<PowerUpControl>& schema);

    // The message that the ship sends itself when it takes this.
    const std::string& Ability() const { return _ability.Name(); }
    bool WasCollected() const { return _wasCollected; }

    // Another of its row has been taken.
    void DespawnWhenLinked() { ReturnToPool(); }

    // One of a row from which the player may take one, until it goes back to its pool.
    void JoinLinkedRow() { _inLinkedRow = true; }
    bool IsInLinkedRow() const { return _inLinkedRow; }

    void OnSpawned(bool wasInPlay) override;
    void OnDespawned() override { _inLinkedRow = false; }
    ZorvikVune::Games::PublishKind PublishType() const override { return ZorvikVune::Games::PublishKind::String; }
    std::optional<std::string> PublishString() const override;
    Vec3 Location() const override;

private:
    void EachFrame() override;
    void WhenTriggerEntered(Engine::Collider2D& other) override;
    void CheckForEscape();

    float _moveSpeed = 0;
    ShipAbility _ability;
    Engine::TextKey _despawnMessageKey;
    Sounds _explosionSounds;

    float _lifeTimer = 0;
    bool _wasOutOfView = false;
    bool _wasCollected = false;
    bool _wasTechBonused = false;
    bool _inLinkedRow = false;
};

}  // namespace VozarIzudo
