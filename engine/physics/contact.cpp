/*
 * Passes one contact on to the listeners of both objects. The stage picks the hook by its number,
 * and the kind picks the listener interface and the type to which the colliders are cast.
 */
#include "engine/physics/contact.h"

#include "engine/physics/collider_2d.h"
#include "engine/physics/collider_3d.h"

namespace Engine {
namespace {

// One for each ContactStage.
constexpr std::array kCollisionHooks{&ContactListener2D::WhenCollisionEntered, &ContactListener2D::WhenCollisionStays,
                                     &ContactListener2D::WhenCollisionExited};

template <class Listener>
constexpr std::array kTriggerHooks{&Listener::WhenTriggerEntered, &Listener::WhenTriggerStays,
                                   &Listener::WhenTriggerExited};

template <class Listener, class Argument>
void TellListeners(const Collider& collider, void (Listener::*hook)(Argument&), Argument& argument) {
    const auto& components = collider.Owner().Components();
    // Counts by index and reads the size anew each turn, so a hook that adds a component does not
    // break the loop.
    for (size_t i = 0; i < components.size(); ++i) {
        if (auto* listener = dynamic_cast<Listener*>(components[i].get())) {
            Log::Guarded(components[i].get(), [&] { (listener->*hook)(argument); });
        }
    }
}

}  // namespace

void Contact::Tell(ContactStage stage) const {
    const auto hook = static_cast<size_t>(stage);
    const auto tell = [&](const Collider& self, Collider& other, float side) {
        if (kind == Kind::Trigger3D) {
            TellListeners(self, kTriggerHooks<ContactListener3D>[hook], static_cast<Collider3D&>(other));
        } else if (kind == Kind::Trigger2D) {
            TellListeners(self, kTriggerHooks<ContactListener2D>[hook], static_cast<Collider2D&>(other));
        } else {
            // The contact is stored as `a` sees it, so `b` gets it negated: a normal of (0, 1) for
            // `a` is (0, -1) for `b`.
            const Collision2D collision{static_cast<Collider2D&>(other), point, normal * side, relativeVelocity * side};
            TellListeners(self, kCollisionHooks[hook], collision);
        }
    };
    tell(*a, *b, 1);
    tell(*b, *a, -1);
}

}  // namespace Engine
