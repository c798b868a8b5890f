#pragma once

#include <cstdint>
#include <utility>

#include "engine/physics/collider.h"

namespace Engine {

// A collider for as long as it stays in play: one that was pooled and spawned again is another.
template <class T>
class ColliderInPlay {
public:
    ColliderInPlay(T& collider) : _collider(collider), _serial(collider.Serial()) {}

    explicit operator bool() const { return _collider && _collider->Serial() == _serial; }
    T& operator*() const { return *_collider; }
    T* operator->() const { return &*_collider; }
    std::uint64_t Serial() const { return _serial; }

private:
    Ref<T> _collider;
    std::uint64_t _serial = 0;
};

enum class ContactStage { Entered, Stays, Exited };

// Two colliders that touch in a physics step.
struct Contact {
    enum class Kind { Collision2D, Trigger2D, Trigger3D };

    // Tells the pair from all others, and orders contacts by the age of their colliders.
    std::pair<std::uint64_t, std::uint64_t> Key() const {
        return {std::min(a.Serial(), b.Serial()), std::max(a.Serial(), b.Serial())};
    }

    bool operator<(const Contact& other) const { return Key() < other.Key(); }

    // Tells the listeners of both objects, whatever the first of them does to the second.
    void Tell(ContactStage stage) const;

    Kind kind;
    ColliderInPlay<Collider> a;
    ColliderInPlay<Collider> b;

    // Of a collision, as `a` sees it.
    Vec2 point;
    Vec2 normal;
    Vec2 relativeVelocity;
};

}  // namespace Engine
