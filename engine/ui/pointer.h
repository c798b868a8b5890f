#pragma once

#include "engine/core/math.h"

namespace Engine {

// What a finger or the mouse did. Places are on the screen; see ScreenToLocal.
struct PointerEvent {
    // Fingers count from 0; the mouse is negative.
    int id = 0;
    Vec2 position{0};
    Vec2 pressPosition{0};

    // Since this pointer's last event.
    Vec2 delta{0};
};

// An enabled component with either interface makes its object's rectangle a target, drawn or not. An event goes to the
// nearest object, from the one that was hit upwards, that has the interface.
class IPressHandler {
public:
    virtual void WhenPointerDown(const PointerEvent& /*event*/) {}

    // Each move from the press to the release, with no threshold.
    virtual void WhenPointerMoved(const PointerEvent& /*event*/) {}

    // Goes to the pressed object wherever the pointer is by then, and also when a drag of its parent takes over.
    virtual void WhenPointerUp(const PointerEvent& /*event*/) {}

    // After the release, if that was over the pressed object.
    virtual void WhenClicked(const PointerEvent& /*event*/) {}

protected:
    ~IPressHandler() = default;
};

// A drag begins once the pointer has moved a little way from its press.
class IDragHandler {
public:
    // Declining leaves the drag to the next handler upwards.
    virtual bool AcceptsDrag(const PointerEvent& /*event*/) const { return true; }
    virtual void WhenDragBegan(const PointerEvent& /*event*/) {}
    virtual void WhenDragged(const PointerEvent& /*event*/) {}
    virtual void WhenDragEnded(const PointerEvent& /*event*/) {}

protected:
    ~IDragHandler() = default;
};

}  // namespace Engine
