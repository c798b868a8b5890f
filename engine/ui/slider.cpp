/*
 * Holds a number within a range and places a fill and a handle to match it after each frame. A
 * held pointer is turned into a fraction of the track and goes through SetValue, which notifies
 * listeners, while the silent setter does the rounding and clamping for both.
 */
#include "engine/ui/slider.h"

namespace Engine {

REGISTER_COMPONENT(Slider);

void Slider::Describe(Schema<Slider>& schema) {
    schema.Base<Control>()
        .Field("value", &Slider::_value)
        .Field("minValue", &Slider::_minValue)
        .Field("maxValue", &Slider::_maxValue)
        .Field("wholeNumbers", &Slider::_wholeNumbers)
        .Field("vertical", &Slider::_vertical)
        .Field("fill", &Slider::_fill)
        .Field("handle", &Slider::_handle)
        .Field("valueChanged", &Slider::ValueChanged)
        .Operation("SetValue", &Slider::SetValue)
        .Operation("SetValueWithoutNotify", &Slider::SetValueWithoutNotify)
        .Operation("SetNormalizedValue", &Slider::SetNormalizedValue);
}

void Slider::SetValue(float value) {
    const float former = _value;
    SetValueWithoutNotify(value);
    // Compared after rounding and clamping, so a drag beyond the end raises nothing more.
    if (_value != former) {
        ValueChanged.Invoke(_value);
    }
}

void Slider::SetValueWithoutNotify(float value) {
    // Clamping comes last and wins: with whole numbers and a maximum of 2.5, 2.6 rounds to 3 and
    // ends as 2.5.
    _value = Clamp(_wholeNumbers ? Round(value) : value, _minValue, _maxValue);
}

void Slider::SetRange(float minValue, float maxValue) {
    _minValue = minValue;
    _maxValue = maxValue;
    // Pulls the value into the new range, and notifies if that changes it.
    SetValue(_value);
}

void Slider::AfterFrame() {
    const int axis = _vertical ? 1 : 0;
    if (_fill) {
        Anchor anchor = _fill->GetAnchor();
        anchor.min[axis] = 0;
        anchor.max[axis] = std::max(NormalizedValue(), 1e-6f);  // With none at all it would no longer stretch.
        _fill->SetAnchor(anchor);
    }
    if (_handle) {
        Anchor anchor = _handle->GetAnchor();
        anchor.min[axis] = anchor.max[axis] = NormalizedValue();
        _handle->SetAnchor(anchor);
        _handle->SetPivot(Vec2(0.5f));
    }
}

void Slider::WhenHeldAt(Vec2 point) {
    const int axis = _vertical ? 1 : 0;
    const Object& track = _handle ? *_handle->Owner().Parent() : Owner();
    const Box box = LocalBoxOf(track);
    // On a track from -100 to 100, a point at 50 gives 0.75.
    SetNormalizedValue(InverseLerp(box.min[axis], box.max[axis], ScreenToLocal(track, point)[axis]));
}

}  // namespace Engine
