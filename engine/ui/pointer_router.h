#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/system.h"
#include "engine/ui/pointer.h"

namespace Engine {

// Turns what the fingers and the mouse do into calls of the pointer handlers.
class PointerRouter final : public System {
public:
    void Run(Phase phase) override;

private:
    struct Contact {
        PointerEvent event;
        Ref<Object> hit;
        Ref<Object> pressed;
        Ref<Object> dragged;
    };

    void Press(int id, Vec2 position);
    void Move(Contact& contact, Vec2 position);
    void TryBeginDrag(Contact& contact);
    void Release(const Contact& contact, bool cancelled);

    std::vector<Contact> _contacts;
};

template <class Handler>
bool HasEnabled(const Object& object) {
    return std::any_of(object.Components().begin(), object.Components().end(), [](const auto& component) {
        return component->IsActiveAndEnabled() && dynamic_cast<Handler*>(component.get());
    });
}

// The object itself or the nearest above it that has such a handler, or null.
template <class Handler>
Object* NearestWith(Object* object) {
    while (object && !HasEnabled<Handler>(*object)) {
        object = object->Parent();
    }
    return object;
}

}  // namespace Engine
