/*
 * Follows the one pointer that holds the control and turns its events into presses, holds and taps
 * for derived classes. The pointer's id moves from _pointer to _releasedPointer when it goes up,
 * and a click is taken as a tap only if it carries that id.
 */
#include "engine/ui/control.h"

#include "engine/audio/audio.h"
#include "engine/ui/canvas.h"

namespace Engine {
namespace {

constexpr float kSinkSeconds = 0.05f;
constexpr float kRiseSeconds = 0.15f;

}  // namespace

void Control::Describe(Schema<Control>& schema) {
    schema.Field("interactable", &Control::_interactable)
        .Field("pressScale", &Control::_pressScale)
        .Field("sound", &Control::_sound)
        .Field("pressed", &Control::Pressed)
        .Field("released", &Control::Released)
        .Operation("SetInteractable", &Control::SetInteractable);
}

bool Control::IsUsable() const {
    return _interactable && GroupState::Of(&Owner()).interactable;
}

void Control::EachFrame() {
    // Depth runs from 0 to 1: a frame of 0.025 s sinks it by 0.5, but raises it by about 0.17.
    _pressDepth = IsPressed() ? MoveTowards(_pressDepth, 1, Time::RealDelta() / kSinkSeconds)
                              : MoveTowards(_pressDepth, 0, Time::RealDelta() / kRiseSeconds);
}

void Control::WhenDisabled() {
    // Lets the pointer go without raising Released.
    _pointer.reset();
    _pressDepth = 0;
}

void Control::PlaySound() {
    PostSound(_sound, Owner());
}

void Control::WhenPointerDown(const PointerEvent& event) {
    // A second pointer is ignored while the first holds on.
    if (IsPressed() || !IsUsable()) {
        return;
    }
    _pointer = event.id;
    Pressed.Invoke();
    WhenHeldAt(event.position);
}

void Control::WhenPointerMoved(const PointerEvent& event) {
    if (_pointer == event.id && IsUsable()) {
        WhenHeldAt(event.position);
    }
}

void Control::WhenPointerUp(const PointerEvent& event) {
    // An up from another pointer clears the release, so a click has to match the latest up.
    _releasedPointer = _pointer == event.id ? std::exchange(_pointer, std::nullopt) : std::nullopt;
    if (_releasedPointer) {
        Released.Invoke();
    }
}

void Control::WhenClicked(const PointerEvent& event) {
    if (_releasedPointer == event.id && IsUsable()) {
        _pressDepth = 1;  // Even the quickest tap is seen.
        WhenTapped();
    }
}

}  // namespace Engine
