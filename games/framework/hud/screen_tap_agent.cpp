/*
 * Turns presses and releases into calls on the listeners. EachFrame moves `_touched` between
 * waiting for a press and waiting for its release, so one tap is followed at a time. Each call
 * goes to a list built afresh from the registered objects.
 */
#include "games/framework/hud/screen_tap_agent.h"

#include "engine/device/input.h"
#include "engine/scene/world.h"
#include "engine/ui/rect.h"

namespace ZorvikVune::Ui {

REGISTER_COMPONENT(ScreenTapAgent);

void ScreenTapAgent::Describe(Engine::Schema<ScreenTapAgent>& schema) {
    schema.Base<Pausable>()
        .Field("listeners", &ScreenTapAgent::_listeners)
        .Field("uiCamera", &ScreenTapAgent::_uiCamera);
}

void ScreenTapAgent::AddListener(Engine::Object& listener) {
    // Objects without a ScreenTapListener, and those already registered, are ignored, so a
    // listener is not told twice of one tap.
    if (listener.Get<ScreenTapListener>() &&
        std::find(_listeners.begin(), _listeners.end(), &listener) == _listeners.end()) {
        _listeners.emplace_back(listener);
    }
}

void ScreenTapAgent::RemoveListener(Engine::Object& listener) {
    std::erase(_listeners, &listener);
}

void ScreenTapAgent::FirstFrame() {
    // The button is the first child of the tagged object. It is looked up once; if it is not there
    // by then, no area is kept free of taps.
    if (auto* holder = Engine::World::Current().FindByTag("PauseButton"); holder && holder->ChildCount() > 0) {
        _pauseButton = holder->Child(0);
    }
}

void ScreenTapAgent::EachFrame() {
    const auto& input = Engine::Use<Engine::Input>();
    // With no listeners a press is not taken up, and adding one while the finger is down does not
    // start a tap.
    if (!_touched && !_listeners.empty() && input.WasMousePressed()) {
        BeginTap(input.Touches().front().position);
    } else if (_touched && input.WasMouseReleased()) {
        _touched = false;
        for (ScreenTapListener* listener : Listeners()) {
            listener->OnScreenUntapped();
        }
    }
}

void ScreenTapAgent::BeginTap(Engine::Vec2 position) {
    // Set before the button is checked, so that a press on it is also followed to its release and
    // does not count as a new one.
    _touched = true;
    if (_pauseButton && Engine::ScreenBoxOf(*_pauseButton).Contains(position)) {
        return;
    }
    const Engine::Vec3 screenPosition(position, 0);
    const Engine::Camera* camera = _uiCamera ? _uiCamera.Get() : Engine::Camera::Main();
    // With neither a UI camera nor a main one, listeners still hear of the tap, with a world
    // position of zero.
    const Engine::Vec3 worldPosition = camera ? camera->ScreenToWorld(screenPosition) : Engine::Vec3(0);
    for (ScreenTapListener* listener : Listeners()) {
        listener->OnScreenTapped(screenPosition, worldPosition);
    }
}

// Skips empty references and objects that have lost their listener. As the result is a separate
// list, a listener may add or remove registrations while it is being told.
std::vector<ScreenTapListener*> ScreenTapAgent::Listeners() const {
    std::vector<ScreenTapListener*> listeners;
    for (const auto& object : _listeners) {
        if (auto* listener = object ? object->Get<ScreenTapListener>() : nullptr) {
            listeners.push_back(listener);
        }
    }
    return listeners;
}

}  // namespace ZorvikVune::Ui
