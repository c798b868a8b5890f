#pragma once

#include <optional>

#include "engine/audio/sound.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

namespace Engine {

// Something to operate with one pointer at a time. It is drawn dimmed while it is not interactable.
class Control : public Component, public IPressHandler {
public:
    static void Describe(Schema<Control>& schema);

    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }

    // Interactable itself and in all the groups above it.
    bool IsUsable() const;
    bool IsPressed() const { return _pointer.has_value(); }

    // How much smaller than its size it is drawn just now. The object's own scale is left to others.
    float DrawScale() const { return Lerp(1, _pressScale, _pressDepth); }

    WiredEvent<> Pressed;
    WiredEvent<> Released;

protected:
    explicit Control(float pressScale = 1) : _pressScale(pressScale) {}

    // These come only from the pointer that holds the control, and only while it is usable.
    virtual void WhenHeldAt(Vec2 /*point*/) {}
    virtual void WhenTapped() {}

    void EachFrame() override;
    void WhenDisabled() override;
    void PlaySound();

private:
    void WhenPointerDown(const PointerEvent& event) final;
    void WhenPointerMoved(const PointerEvent& event) final;
    void WhenPointerUp(const PointerEvent& event) final;
    void WhenClicked(const PointerEvent& event) final;

    bool _interactable = true;
    float _pressScale;
    SoundEvent _sound = "Play_UI_Click";
    std::optional<int> _pointer;
    std::optional<int> _releasedPointer;
    float _pressDepth = 0;
};

}  // namespace Engine
