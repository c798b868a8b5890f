/*
 * Describes the 2D body and colliders to the data and turns a collider's local measures into a
 * shape in the world. WorldShape takes the scale from the owner's matrix, lets the concrete
 * collider scale its own measures, and then adds position and direction. Bodies and colliders hand
 * themselves to Physics when enabled.
 */
#include "engine/physics/collider_2d.h"

#include "engine/core/log.h"
#include "engine/physics/physics.h"
#include "engine/scene/world.h"

namespace Engine {

REGISTER_COMPONENT(Body2D);
REGISTER_COMPONENT(CircleCollider2D);
REGISTER_COMPONENT(BoxCollider2D);
REGISTER_COMPONENT(CapsuleCollider2D);

void Body2D::Describe(Schema<Body2D>& schema) {
    schema.Field("type", &Body2D::_type).Field("velocity", &Body2D::_velocity);
}

namespace {

// A refused value is logged and the setter keeps the old one.
bool Takes(const Component& component, std::string_view what, Vec2 value) {
    if (!IsWithin(value)) {
        Log::Error("{} ignored a {} of ({}, {})", component.Owner().DebugName(), what, value.x, value.y);
        return false;
    }
    return true;
}

}  // namespace

void Body2D::SetVelocity(Vec2 velocity) {
    if (Takes(*this, "velocity", velocity)) {
        _velocity = velocity;
    }
}

void Body2D::WhenEnabled() {
    if (IsDynamic()) {
        Use<Physics>().Add(*this);
    }
}

void Collider2D::Describe(Schema<Collider2D>& schema) {
    schema.Field("trigger", &Collider2D::_trigger).Field("offset", &Collider2D::_offset);
}

Shape2D Collider2D::WorldShape() const {
    const Mat4& matrix = Owner().WorldMatrix();
    const Vec2 right(matrix[0]);
    const Vec2 up(matrix[1]);
    const Vec2 scale(glm::length(right), glm::length(up));
    Shape2D shape = ScaledShape(scale);
    // right and up still carry the scale, so an offset of 1 at scale 2 moves the center by 2.
    shape.center = Vec2(matrix[3]) + right * _offset.x + up * _offset.y;
    // At zero width the shape keeps its default direction, which avoids a division by zero.
    if (scale.x > 0) {
        shape.right = right / scale.x;
    }
    return shape;
}

void Collider2D::WhenEnabled() {
    Collider::WhenEnabled();
    Use<Physics>().Add(*this);
}

void CircleCollider2D::Describe(Schema<CircleCollider2D>& schema) {
    schema.Base<Collider2D>().Field("radius", &CircleCollider2D::_radius);
}

void CircleCollider2D::SetRadius(float radius) {
    if (Takes(*this, "radius", Vec2(radius))) {
        _radius = radius;
    }
}

Shape2D CircleCollider2D::ScaledShape(Vec2 scale) const {
    // A circle stays round under uneven scale: radius 1 at scale (2, 3) becomes 3.
    return {.radius = _radius * std::max(scale.x, scale.y)};
}

void BoxCollider2D::Describe(Schema<BoxCollider2D>& schema) {
    schema.Base<Collider2D>().Field("size", &BoxCollider2D::_size);
}

void BoxCollider2D::SetSize(Vec2 size) {
    if (Takes(*this, "size", size)) {
        _size = size;
    }
}

Shape2D BoxCollider2D::ScaledShape(Vec2 scale) const {
    return {.halfSize = _size * scale / 2.0f};
}

Shape2D CapsuleCollider2D::ScaledShape(Vec2 scale) const {
    const Vec2 half = Size() * scale / 2.0f;
    // The shorter half gives the radius and the rest is the core: a scaled size of (2, 4) gives
    // radius 1 and half size (0, 1).
    const float radius = std::min(half.x, half.y);
    return {.halfSize = half - radius, .radius = radius};
}

}  // namespace Engine
