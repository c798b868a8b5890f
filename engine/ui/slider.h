#pragma once

#include "engine/ui/control.h"
#include "engine/ui/rect.h"

namespace Engine {

// A value within a range. The `fill` is stretched over its parent up to the value, and the `handle` is anchored at the
// value in its parent, which is also the track that pointers are measured on.
class Slider final : public Control, public IDragHandler {
public:
    static void Describe(Schema<Slider>& schema);

    float Value() const { return _value; }

    // Clamps, rounds with `wholeNumbers`, and raises ValueChanged if that is a change.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);

    float NormalizedValue() const { return InverseLerp(_minValue, _maxValue, _value); }
    void SetNormalizedValue(float fraction) { SetValue(Lerp(_minValue, _maxValue, fraction)); }

    float MinValue() const { return _minValue; }
    float MaxValue() const { return _maxValue; }
    void SetRange(float minValue, float maxValue);

    WiredEvent<float> ValueChanged;

private:
    void AfterFrame() override;
    void WhenHeldAt(Vec2 point) override;

    float _value = 0;
    float _minValue = 0;
    float _maxValue = 1;
    bool _wholeNumbers = false;
    bool _vertical = false;
    Ref<Rect> _fill;
    Ref<Rect> _handle;
};

}  // namespace Engine
