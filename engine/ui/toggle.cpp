/*
 * Flips a state on a tap and lets its mark and knob catch up over the following frames. Setting
 * the state moves nothing by itself; AfterFrame eases the shown amount towards it.
 */
#include "engine/ui/toggle.h"

#include "engine/audio/audio.h"

namespace Engine {
namespace {

constexpr float kSwitchSeconds = 0.2f;

}  // namespace

REGISTER_COMPONENT(Toggle);

void Toggle::Describe(Schema<Toggle>& schema) {
    schema.Base<Control>()
        .Field("isOn", &Toggle::_isOn)
        .Field("mark", &Toggle::_mark)
        .Field("knob", &Toggle::_knob)
        .Field("knobTravel", &Toggle::_knobTravel)
        .Field("onSound", &Toggle::_onSound)
        .Field("offSound", &Toggle::_offSound)
        .Field("valueChanged", &Toggle::ValueChanged)
        .Operation("SetIsOn", &Toggle::SetIsOn)
        .Operation("SetIsOnWithoutNotify", &Toggle::SetIsOnWithoutNotify);
}

void Toggle::SetIsOn(bool on) {
    if (on != _isOn) {
        _isOn = on;
        ValueChanged.Invoke(on);
    }
}

void Toggle::AfterFrame() {
    const float target = _isOn ? 1 : 0;
    // The first time, it starts at the target, so a toggle that begins on appears on without
    // sliding there.
    _shown = MoveTowards(_shown.value_or(target), target, Time::RealDelta() / kSwitchSeconds);
    if (_mark) {
        _mark->SetAlpha(*_shown);
    }
    if (_knob) {
        _knob->SetAnchoredPosition({SmoothStep(-_knobTravel, _knobTravel, *_shown), _knob->AnchoredPosition().y});
    }
}

void Toggle::WhenTapped() {
    // Must come before the flip, as it picks the sound by the state being left.
    PostSound(_isOn ? _offSound : _onSound, Owner());
    SetIsOn(!_isOn);
}

}  // namespace Engine
