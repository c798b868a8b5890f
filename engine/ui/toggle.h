#pragma once

#include "engine/ui/control.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect.h"

namespace Engine {

// On or off. It fades in its `mark` while on, and slides its `knob` from -`knobTravel` to +`knobTravel`.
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
    std::optional<float> _shown;
};

}  // namespace Engine
