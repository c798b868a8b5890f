/*
 * Keeps a contact for each pointer that is down and turns its input into calls on press and drag
 * handlers. A press stores the object hit and the nearest press handler; moves go to that handler
 * and, far enough from the press, look for an object to take a drag. A release tells both sides
 * and removes the contact.
 */
#include "engine/ui/pointer_router.h"

#include "engine/device/input.h"
#include "engine/scene/world.h"
#include "engine/ui/screen_query.h"

namespace Engine {
namespace {

constexpr float kDragThreshold = 12;

template <class Handler>
void Tell(const Ref<Object>& object, void (Handler::*hook)(const PointerEvent&), const PointerEvent& event) {
    // The reference and the count are tested again before each call, since a hook may change the
    // components or the object's life.
    for (size_t index = 0; object && index < object->Components().size(); ++index) {
        Component& component = *object->Components()[index];
        if (auto* handler = dynamic_cast<Handler*>(&component); handler && component.IsActiveAndEnabled()) {
            Log::Guarded(&component, [&] { (handler->*hook)(event); });
        }
    }
}

Object* DragTakerFor(Object* hit, const PointerEvent& event) {
    Object* taker = NearestWith<IDragHandler>(hit);
    while (taker && !taker->Get<IDragHandler>()->AcceptsDrag(event)) {
        taker = NearestWith<IDragHandler>(taker->Parent());
    }
    return taker;
}

}  // namespace

void PointerRouter::Run(Phase phase) {
    if (phase != Phase::Pointers) {
        return;
    }
    for (const PointerInput& input : Use<Input>().PointerEvents()) {
        // Input other than a press from an unknown pointer is dropped, and so is a second press
        // from one that is already down.
        const auto contact =
            std::find_if(_contacts.begin(), _contacts.end(), [&](auto& each) { return each.event.id == input.id; });
        if (contact == _contacts.end()) {
            if (input.action == PointerAction::Press) {
                Press(input.id, input.position);
            }
        } else if (input.action == PointerAction::Move) {
            Move(*contact, input.position);
        } else if (input.action != PointerAction::Press) {
            const bool cancelled = input.action == PointerAction::Cancel;
            // Handlers hear of the final position as a move before the release. A cancel repeats
            // the last known position, which makes Move return at once.
            Move(*contact, cancelled ? contact->event.position : input.position);
            Release(*contact, cancelled);
            _contacts.erase(contact);
        }
    }
}

void PointerRouter::Press(int id, Vec2 position) {
    Object* hit = HitTest(position);
    const PointerEvent event{.id = id, .position = position, .pressPosition = position};
    _contacts.push_back({event, hit, NearestWith<IPressHandler>(hit), nullptr});
    Tell(_contacts.back().pressed, &IPressHandler::WhenPointerDown, event);
}

void PointerRouter::Move(Contact& contact, Vec2 position) {
    PointerEvent& event = contact.event;
    if (position == event.position) {
        return;
    }
    event.delta = position - event.position;
    event.position = position;
    Tell(contact.pressed, &IPressHandler::WhenPointerMoved, event);
    // Measured from the press, not from the last event. From (100, 100), a move to (106, 108) is
    // 10 away and starts nothing; (108, 109) is just over 12 and does. If all handlers decline,
    // the next move asks again.
    if (!contact.dragged && glm::distance(position, event.pressPosition) >= kDragThreshold) {
        TryBeginDrag(contact);
    }
    Tell(contact.dragged, &IDragHandler::WhenDragged, event);
}

void PointerRouter::TryBeginDrag(Contact& contact) {
    contact.dragged = DragTakerFor(contact.hit.Get(), contact.event);
    if (contact.dragged && contact.dragged != contact.pressed) {
        // Another object taking the drag ends the press: the contact forgets the pressed object,
        // so neither moves nor a click reach it later. An object that handles both keeps its press
        // and can still be clicked.
        Tell(std::exchange(contact.pressed, nullptr), &IPressHandler::WhenPointerUp, contact.event);
    }
    Tell(contact.dragged, &IDragHandler::WhenDragBegan, contact.event);
}

void PointerRouter::Release(const Contact& contact, bool cancelled) {
    // Decided before any hook runs, as WhenPointerUp may change what lies under the pointer.
    const bool clicked = !cancelled && contact.pressed && contact.pressed == PressTargetAt(contact.event.position);
    Tell(contact.pressed, &IPressHandler::WhenPointerUp, contact.event);
    if (clicked) {
        Tell(contact.pressed, &IPressHandler::WhenClicked, contact.event);
    }
    Tell(contact.dragged, &IDragHandler::WhenDragEnded, contact.event);
}

}  // namespace Engine
