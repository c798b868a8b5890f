/*
 * Turns a volume's offset and size into a world shape, and enters the volume in Physics when it is
 * enabled. The derived class gives the scaled size, and the base class adds place and turn.
 */
#include "engine/physics/collider_3d.h"

#include "engine/physics/physics.h"
#include "engine/scene/world.h"

namespace Engine {

REGISTER_COMPONENT(SphereCollider3D);
REGISTER_COMPONENT(BoxCollider3D);

void Collider3D::Describe(Schema<Collider3D>& schema) {
    schema.Field("offset", &Collider3D::_offset);
}

Shape3D Collider3D::WorldShape() const {
    // A mirrored object has a negative scale, which must not make the size negative.
    Shape3D shape = ScaledShape(glm::abs(Owner().Scale()));
    shape.center = Owner().LocalToWorld(_offset);
    if (!shape.IsSphere()) {
        shape.axes = glm::mat3_cast(Owner().Rotation());
    }
    return shape;
}

void Collider3D::WhenEnabled() {
    Collider::WhenEnabled();
    Use<Physics>().Add(*this);
}

void SphereCollider3D::Describe(Schema<SphereCollider3D>& schema) {
    schema.Base<Collider3D>().Field("radius", &SphereCollider3D::_radius);
}

Shape3D SphereCollider3D::ScaledShape(Vec3 scale) const {
    // A sphere cannot stretch: radius 0.5 at scale (1, 2, 3) becomes 1.5.
    return {.radius = _radius * std::max({scale.x, scale.y, scale.z})};
}

void BoxCollider3D::Describe(Schema<BoxCollider3D>& schema) {
    schema.Base<Collider3D>().Field("size", &BoxCollider3D::_size);
}

Shape3D BoxCollider3D::ScaledShape(Vec3 scale) const {
    return {.halfSize = _size * scale / 2.0f};
}

}  // namespace Engine
