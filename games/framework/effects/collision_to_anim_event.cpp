/*
 * Turns contacts into changes of animator parameters, as told by the lists that the schema
 * exposes. Each contact handler passes its own list to Apply(), which goes through it in order and
 * lets each entry set one parameter at most. Values are kept as text and parsed anew at each
 * contact, according to the entry's type.
 */
#include "games/framework/effects/collision_to_anim_event.h"

#include "engine/core/text.h"

namespace ZorvikVune::Games {

REGISTER_COMPONENT(CollisionToAnimEvent);

void CollisionToAnimEvent::ColToAnimEventData::Describe(Engine::Schema<ColToAnimEventData>& schema) {
    schema.Field("type", &ColToAnimEventData::type)
        .Field("property", &ColToAnimEventData::property)
        .Field("value", &ColToAnimEventData::value);
}

void CollisionToAnimEvent::ColToAnimEventData::ApplyTo(Engine::Animator& animator) const {
    switch (type) {
        case EventType::SetBool:
            // Case does not matter, so "True" works; "1" or "yes" leaves the parameter alone and
            // does not set it to false.
            if (const std::string word = Engine::ToLower(value); word == "true" || word == "false") {
                animator.SetBool(property, word == "true");
            }
            break;
        case EventType::SetFloat:
            // Text that is no number skips the call, so the parameter keeps its last value and is
            // not set to zero.
            if (const auto number = Engine::ParseNumber<float>(value)) {
                animator.SetFloat(property, *number);
            }
            break;
        case EventType::SetInteger:
            if (const auto number = Engine::ParseNumber<int>(value)) {
                animator.SetInt(property, *number);
            }
            break;
        case EventType::SetTrigger:
            // A trigger takes no value, so `value` is ignored.
            animator.SetTrigger(property);
            break;
    }
}

void CollisionToAnimEvent::Describe(Engine::Schema<CollisionToAnimEvent>& schema) {
    using Self = CollisionToAnimEvent;
    schema.Field("onTrigger3Denter", &Self::_onTrigger3Denter)
        .Field("onTrigger3Dstay", &Self::_onTrigger3Dstay)
        .Field("onTrigger3Dexit", &Self::_onTrigger3Dexit)
        .Field("onCollision2Denter", &Self::_onCollision2Denter)
        .Field("onCollision2Dstay", &Self::_onCollision2Dstay)
        .Field("onCollision2Dexit", &Self::_onCollision2Dexit)
        .Field("onTrigger2Denter", &Self::_onTrigger2Denter)
        .Field("onTrigger2Dstay", &Self::_onTrigger2Dstay)
        .Field("onTrigger2Dexit", &Self::_onTrigger2Dexit)
        .Field("animator", &Self::_animator);
}

void CollisionToAnimEvent::Apply(const Events& events) const {
    // Contacts reported before the first frame after enabling are dropped here, not queued for
    // later.
    if (_animator && _settled) {
        for (const ColToAnimEventData& event : events) {
            event.ApplyTo(*_animator);
        }
    }
}

}  // namespace ZorvikVune::Games
