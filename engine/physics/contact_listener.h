#pragma once

#include "engine/core/math.h"

namespace Engine {

class Collider2D;
class Collider3D;

// Two solid colliders touching, as one of them sees it.
struct Collision2D {
    Collider2D& other;
    Vec2 point;

    // Points from the other collider to this one.
    Vec2 normal;

    // The other's velocity less this one's, from before the bounce.
    Vec2 relativeVelocity;
};

// A component with this interface hears, enabled or not, of the contacts of its object's 2D colliders. A contact is
// entered in one physics step and stays in each later one. Deactivating either side ends it without an exit.
class ContactListener2D {
public:
    virtual ~ContactListener2D() = default;

    virtual void WhenTriggerEntered(Collider2D& /*other*/) {}
    virtual void WhenTriggerStays(Collider2D& /*other*/) {}
    virtual void WhenTriggerExited(Collider2D& /*other*/) {}

    virtual void WhenCollisionEntered(const Collision2D& /*collision*/) {}
    virtual void WhenCollisionStays(const Collision2D& /*collision*/) {}
    virtual void WhenCollisionExited(const Collision2D& /*collision*/) {}
};

// The same for 3D colliders, which are all triggers.
class ContactListener3D {
public:
    virtual ~ContactListener3D() = default;

    virtual void WhenTriggerEntered(Collider3D& /*other*/) {}
    virtual void WhenTriggerStays(Collider3D& /*other*/) {}
    virtual void WhenTriggerExited(Collider3D& /*other*/) {}
};

}  // namespace Engine
