#include "robot/connection/touch/rect_touch_handler.h"

#include "engine/device/input.h"
#include "engine/scene/world.h"

namespace ZorvikRam::TouchSupport {

REGISTER_COMPONENT(RectTouchHandler);

void RectTouchHandler::Describe(Engine::Schema<RectTouchHandler>& schema) {
    // Early, so that a drive mode acts on a touch in the frame that brings it.
    schema.Rank(-1).Field("rectTransform", &RectTouchHandler::_rectTransform);
}

void RectTouchHandler::WhenPointerDown(const Engine::PointerEvent& event) {
    const auto touch = std::make_shared<RectTouch>(event, _rectTransform ? *_rectTransform : Owner());
    const auto replaced = std::ranges::find(_touches, Find(event.id));
    if (replaced == _touches.end()) {
        _touches.push_back(touch);
    } else if (std::exchange(*replaced, touch) == _primaryTouch) {
        _primaryTouch.reset();  // Its release was missed.
    }
    TouchStarted.Raise(*touch);
    if (!_primaryTouch && Find(event.id) == touch) {
        _primaryTouch = touch;
        PrimaryTouchStarted.Raise(*touch);
    }
}

void RectTouchHandler::WhenPointerUp(const Engine::PointerEvent& event) {
    const auto touch = Find(event.id);
    if (!touch) {
        return;
    }
    TouchEnded.Raise(*touch);
    if (touch == _primaryTouch) {
        PrimaryTouchEnded.Raise(*touch);
        _primaryTouch.reset();
    }
    std::erase(_touches, touch);
}

void RectTouchHandler::EachFrame() {
    for (size_t i = 0; i < _touches.size(); ++i) {
        Update(_touches[i]);
    }
}

// A release that comes while the handler is disabled never reaches it.
void RectTouchHandler::WhenDisabled() {
    _touches.clear();
    _primaryTouch.reset();
}

void RectTouchHandler::Update(std::shared_ptr<RectTouch> touch) {
    const Engine::Touch* finger = Engine::Use<Engine::Input>().FindTouch(touch->TouchId());
    if (!finger) {
        Engine::Log::Error("Failed to retrieve touch with id {}", touch->TouchId());
        Engine::Log::Info("Unable to find touch with id {}", touch->TouchId());
        return;
    }
    touch->UpdatePosition(finger->position);
    TouchUpdated.Raise(*touch);
    if (touch->MovedThisFrame()) {
        TouchMoved.Raise(*touch);
    }
    if (touch == _primaryTouch) {
        PrimaryTouchUpdated.Raise(*touch);
        if (touch->MovedThisFrame()) {
            PrimaryTouchMoved.Raise(*touch);
        }
    }
}

std::shared_ptr<RectTouch> RectTouchHandler::Find(int touchId) const {
    const auto found = std::ranges::find(_touches, touchId, &RectTouch::TouchId);
    return found == _touches.end() ? nullptr : *found;
}

}  // namespace ZorvikRam::TouchSupport
