#pragma once

#include "engine/ui/control.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect.h"

namespace Engine {

// On or off. It fades in its `mark` while on, and slides its `knob` from -`knobTravel` to +`knobTravel`. A tap plays
// the sound of the side it switches to, in place of a control's own.
class Toggle final : public Control {
public:
    static void Describe(Schema<Toggle>& schema);

    bool IsOn() const { return _isOn; }

    // Raises ValueChanged if it is a change.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on) { _isOn = on; }

    WiredEvent<bool> ValueChanged;

private:
    void AfterFrame() override;
    void WhenTapped() override;

    bool _isOn = false;
    Ref<Graphic> _mark;
    Ref<Rect> _knob;
    float _knobTravel = 22;
    SoundEvent _onSound = "Play_UI_Toggle_On";
    SoundEvent _offSound = "Play_UI_Toggle_Off";
    std::optional<float> _shown;
};

}  // namespace Engine
