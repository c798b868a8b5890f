/*
 * Maps nine kinds of contact to nine lists of animator changes. The handlers do nothing but choose
 * a list and pass it to Apply(), which acts only when there is an animator and `_settled` is true.
 * WhenEnabled() clears that flag and EachFrame() sets it, so the wait starts again with each
 * enabling.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/physics/contact_listener.h"

namespace ZorvikVune::Games {

// Sets parameters of an animator at its object's contacts, but for those that it is enabled in the middle of.
class CollisionToAnimEvent final : public Engine::Component,
                                   public Engine::ContactListener2D,
                                   public Engine::ContactListener3D {
public:
    // Chooses the animator's setter that an entry calls. A new kind needs a case in ApplyTo() and
    // a place in ENUM_NAMES below.
    enum class EventType { SetBool, SetFloat, SetInteger, SetTrigger };

    // A value that does not suit the type sets nothing.
    struct ColToAnimEventData {
        static void Describe(Engine::Schema<ColToAnimEventData>& schema);

        void ApplyTo(Engine::Animator& animator) const;

        EventType type = EventType::SetBool;
        std::string property;
        // Text for whichever type is chosen, such as "true", "0.5" or "3".
        std::string value;
    };

    static void Describe(Engine::Schema<CollisionToAnimEvent>& schema);

private:
    using Events = std::vector<ColToAnimEventData>;

    void WhenEnabled() override { _settled = false; }
    // Matters only on the first frame after enabling; later ones set the same value again.
    void EachFrame() override { _settled = true; }
    void Apply(const Events& events) const;

    void WhenTriggerEntered(Engine::Collider3D&) override { Apply(_onTrigger3Denter); }
    // A stay list is applied again at each report of a contact that lasts, so a SetTrigger in it
    // is set over and over.
    void WhenTriggerStays(Engine::Collider3D&) override { Apply(_onTrigger3Dstay); }
    void WhenTriggerExited(Engine::Collider3D&) override { Apply(_onTrigger3Dexit); }
    void WhenCollisionEntered(const Engine::Collision2D&) override { Apply(_onCollision2Denter); }
    void WhenCollisionStays(const Engine::Collision2D&) override { Apply(_onCollision2Dstay); }
    void WhenCollisionExited(const Engine::Collision2D&) override { Apply(_onCollision2Dexit); }
    void WhenTriggerEntered(Engine::Collider2D&) override { Apply(_onTrigger2Denter); }
    void WhenTriggerStays(Engine::Collider2D&) override { Apply(_onTrigger2Dstay); }
    void WhenTriggerExited(Engine::Collider2D&) override { Apply(_onTrigger2Dexit); }

    // A list left empty makes its event do nothing.
    Events _onTrigger3Denter;
    Events _onTrigger3Dstay;
    Events _onTrigger3Dexit;
    Events _onCollision2Denter;
    Events _onCollision2Dstay;
    Events _onCollision2Dexit;
    Events _onTrigger2Denter;
    Events _onTrigger2Dstay;
    Events _onTrigger2Dexit;
    Engine::Ref<Engine::Animator> _animator;
    bool _settled = false;
};

ENUM_NAMES(CollisionToAnimEvent::EventType, SetBool, SetFloat, SetInteger, SetTrigger);

}  // namespace ZorvikVune::Games
