#pragma once

#include "engine/physics/collider_2d.h"
#include "games/shooter/context.h"

namespace VozarIzudo {

// Whatever can hurt or be hurt. Each side of a contact asks the other what it inflicts, and hurts itself.
class BasicImpacter {
public:
    virtual ~BasicImpacter() = default;

    virtual float GetDamageInflicted() const = 0;
    virtual void TakeDamage(float /*damage*/) {}

    // To be applied in the receiver's next frame.
    virtual void TakeDeferredDamage(float /*damage*/) {}

    // Removes it with no points and no explosion.
    virtual void DespawnNextFrame() = 0;
    virtual bool IsVisible() const = 0;

    // Takes what the other side inflicts, if that is an impacter.
    void TakeDamageFrom(const Engine::Collider2D& other);
};

// Where something new is put: at the point that it is given, or just beyond an edge of the view there.
enum class SpawnInStrategy { InBounds, OffTop, OffRight, OffBottom, OffLeft };
ENUM_NAMES(SpawnInStrategy, InBounds, OffTop, OffRight, OffBottom, OffLeft);

// How something new is to move. Angles are degrees.
struct SpawnMotion {
    float minSpeed = 1;
    float maxSpeed = 4;

    // Clockwise from up.
    float headingAngle = 180;

    // A fixed facing, unless it is 0.
    float facingOverride = 0;
};

// What a spawner tells the thing that it has just taken from a pool, in this order.
class SpawnedEntity {
public:
    virtual ~SpawnedEntity() = default;

    void SetSpawnPosition(Vec2 viewportPoint, SpawnInStrategy strategy);
    virtual void SetSpawnSpeedRange(const SpawnMotion& /*motion*/) {}

    // What its guns aim at, and what it flies toward. Either may be null, as may the pools.
    virtual void SetTargets(Object* /*playerTarget*/, Object* /*moveTarget*/) {}
    virtual void SetShotPool(ComponentPool* /*pool*/) {}
    virtual void SetSecondaryShotPool(ComponentPool* /*pool*/) {}
    virtual void SetCountsAsTarget(bool /*countsAsTarget*/) {}
    virtual void NotifySpawn() {}
};

}  // namespace VozarIzudo
