#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/contact_listener.h"
#include "engine/physics/shapes.h"

namespace Engine {

// Makes the colliders of its object, and of those below it, moving ones: of two colliders that meet, one has to be.
// There is no gravity, friction, damping or spin, and bounces lose no speed.
class Body2D final : public Component {
public:
    // A dynamic body moves by its velocity and bounces off solid colliders. A kinematic one goes where it is put.
    enum class Type { Dynamic, Kinematic };

    static void Describe(Schema<Body2D>& schema);

    bool IsDynamic() const { return _type == Type::Dynamic; }

    // Units a second.
    Vec2 Velocity() const { return _velocity; }
    // Ignores, and logs, a velocity that is not finite or is beyond any world.
    void SetVelocity(Vec2 velocity);

private:
    void WhenEnabled() override;

    Type _type = Type::Dynamic;
    Vec2 _velocity;
};

ENUM_NAMES(Body2D::Type, Dynamic, Kinematic);

// A flat shape that follows its object's place, turn and scale. It is solid unless it is a trigger.
class Collider2D : public Collider {
public:
    static void Describe(Schema<Collider2D>& schema);

    bool IsTrigger() const { return _trigger; }

    // In the world, as the object stands now.
    Shape2D WorldShape() const;

protected:
    // Around the origin, at the object's scale along its own axes.
    virtual Shape2D ScaledShape(Vec2 scale) const = 0;

private:
    void WhenEnabled() override;

    bool _trigger = false;
    Vec2 _offset;
};

// Takes the larger of its object's two scales.
class CircleCollider2D final : public Collider2D {
public:
    static void Describe(Schema<CircleCollider2D>& schema);

    float Radius() const { return _radius; }
    // A radius or size that is not finite or is beyond any world is ignored, and logged.
    void SetRadius(float radius);

private:
    Shape2D ScaledShape(Vec2 scale) const override;

    float _radius = 0.5f;
};

// A rectangle.
class BoxCollider2D : public Collider2D {
public:
    static void Describe(Schema<BoxCollider2D>& schema);

    Vec2 Size() const { return _size; }
    void SetSize(Vec2 size);

private:
    Shape2D ScaledShape(Vec2 scale) const override;

    Vec2 _size{1};
};

// A rectangle whose shorter sides are half circles.
class CapsuleCollider2D final : public BoxCollider2D {
private:
    Shape2D ScaledShape(Vec2 scale) const override;
};

}  // namespace Engine
