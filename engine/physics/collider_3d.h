#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/contact_listener.h"
#include "engine/physics/shapes.h"

namespace Engine {

// A trigger volume that follows its object. It is swept from where it was at the last physics step, so nothing fast
// passes through it unheard.
class Collider3D : public Collider {
public:
    // A longer move in one step is a jump, and is not swept.
    static constexpr float kMaxSweepUnits = 12;

    static void Describe(Schema<Collider3D>& schema);

    // In the world, as the object stands now.
    Shape3D WorldShape() const;

protected:
    // Around the origin, at the object's scale along its own axes.
    virtual Shape3D ScaledShape(Vec3 scale) const = 0;

private:
    void WhenEnabled() override;

    Vec3 _offset;
};

// Takes the largest of its object's scales.
class SphereCollider3D final : public Collider3D {
public:
    static void Describe(Schema<SphereCollider3D>& schema);

    float Radius() const { return _radius; }
    void SetRadius(float radius) { _radius = radius; }

private:
    Shape3D ScaledShape(Vec3 scale) const override;

    float _radius = 0.5f;
};

// A box along its object's axes.
class BoxCollider3D final : public Collider3D {
public:
    static void Describe(Schema<BoxCollider3D>& schema);

    Vec3 Size() const { return _size; }
    void SetSize(Vec3 size) { _size = size; }

private:
    Shape3D ScaledShape(Vec3 scale) const override;

    Vec3 _size{1};
};

}  // namespace Engine
