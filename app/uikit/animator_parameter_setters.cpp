// Components that turn presses, slider values and toggle states into parameters of an animator.

#include "app/uikit/animator_state_broadcaster.h"
#include "engine/core/comparison.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"

namespace UiTrellon {
namespace {

using Broadcaster = AnimatorStateBroadcasterBehaviour;
using Engine::ParameterType;

// The two pointer values are sent by the press handlers of the button setter. OnValueChanged is
// sent only by the slider setter, so on a plain button an entry with that value is never applied.
enum class UiElementEventStateEnum { OnPointerDown, OnPointerUp, OnValueChanged };
ENUM_NAMES(UiElementEventStateEnum, OnPointerDown, OnPointerUp, OnValueChanged);

// One change of a parameter, and when to make it. Only a slider's value change is put to the comparison.
struct AnimatorParameterSetter {
    static void Describe(Engine::Schema<AnimatorParameterSetter>& schema) {
        schema.Field("sendOn", &AnimatorParameterSetter::sendOn)
            .Field("type", &AnimatorParameterSetter::type)
            .Field("name", &AnimatorParameterSetter::name)
            .Field("floatVlaue", &AnimatorParameterSetter::floatVlaue)
            .Field("intVlaue", &AnimatorParameterSetter::intVlaue)
            .Field("relationalOperator", &AnimatorParameterSetter::relationalOperator)
            .Field("compairsonValue", &AnimatorParameterSetter::compairsonValue);
    }

    // An entry holds no bool, so a bool is flipped.
    void ApplyTo(Broadcaster& setter) const {
        // The braces fill the parameter in the order it declares its fields: name, type, int,
        // float, bool. Here the float is declared before the int, so the two must be swapped. All
        // the values are passed whatever the type, because SetParameter reads only the one that
        // fits. For a Bool that is now true, false is sent; with no animator GetBool gives false,
        // so true is sent.
        setter.SetParameter({name, type, intVlaue, floatVlaue, !setter.GetBool(name)});
    }

    UiElementEventStateEnum sendOn = UiElementEventStateEnum::OnPointerDown;
    // Decides which value counts: Float takes floatVlaue and Int takes intVlaue, while Trigger and
    // Bool use neither.
    ParameterType type = ParameterType::Trigger;
    Engine::DataName name;
    float floatVlaue = 0;
    int intVlaue = 0;
    Engine::Comparison relationalOperator = Engine::Comparison::EqualTo;
    // Passed to Compare after the slider's value. With both defaults left alone, the test is
    // whether the slider's value equals 0.
    float compairsonValue = 0;
};

// Applies its entries when a press begins or ends. The slider setter derives from it and adds a
// third moment, so it answers presses as well.
class TrellonButtonAnimatorParameterSetterBehaviour : public Engine::Component, public Engine::IPressHandler {
public:
    static void Describe(Engine::Schema<TrellonButtonAnimatorParameterSetterBehaviour>& schema) {
        schema.Field("setter", &TrellonButtonAnimatorParameterSetterBehaviour::_setter)
            .Field("events", &TrellonButtonAnimatorParameterSetterBehaviour::_events);
    }

protected:
    // Goes through the entries in list order and applies each one that fits, so several can act on
    // one moment. A press gives no value, which skips the comparison; a slider value of 0 is still
    // a value and is compared.
    void Send(UiElementEventStateEnum moment, std::optional<float> value = {}) {
        for (const AnimatorParameterSetter& entry : _events) {
            if (entry.sendOn == moment &&
                (!value || Compare(*value, entry.relationalOperator, entry.compairsonValue))) {
                entry.ApplyTo(*_setter);
            }
        }
    }

private:
    // Checks the names against the animator behind the setter when the data is read. Without a
    // setter there is no animator to ask, so the names go unchecked here.
    void WhenRead() const override {
        for (const AnimatorParameterSetter& entry : _events) {
            if (_setter) {
                _setter->RequireParameter(entry.name);
            }
        }
    }

    void WhenPointerDown(const Engine::PointerEvent&) override { Send(UiElementEventStateEnum::OnPointerDown); }
    void WhenPointerUp(const Engine::PointerEvent&) override { Send(UiElementEventStateEnum::OnPointerUp); }

    Engine::Ref<Broadcaster> _setter;
    std::vector<AnimatorParameterSetter> _events;
};

class TrellonSliderAnimatorParameterSetterBehaviour final : public TrellonButtonAnimatorParameterSetterBehaviour {
public:
    static void Describe(Engine::Schema<TrellonSliderAnimatorParameterSetterBehaviour>& schema) {
        schema.Base<TrellonButtonAnimatorParameterSetterBehaviour>().Field(
            "slider", &TrellonSliderAnimatorParameterSetterBehaviour::_slider);
    }

private:
    // Handing the value to Send is what brings the comparison into play. It is made anew on every
    // change, so an entry is applied again for each reported value that passes, not just for the
    // first one.
    void FirstFrame() override {
        _slider->ValueChanged.Subscribe(this,
                                        [this](float value) { Send(UiElementEventStateEnum::OnValueChanged, value); });
    }

    Engine::Ref<Engine::Slider> _slider;
};

// Sets one parameter whenever the toggle is switched to `sendIf`.
class TrellonToggleAnimatorParameterSetterBehaviour final : public Engine::Component {
public:
    static void Describe(Engine::Schema<TrellonToggleAnimatorParameterSetterBehaviour>& schema) {
        schema.Field("setter", &Self::_setter)
            .Field("toggle", &Self::_toggle)
            .Field("sendIf", &Self::_sendIf)
            .Field("parameter", &Self::_parameter);
    }

private:
    using Self = TrellonToggleAnimatorParameterSetterBehaviour;

    void WhenRead() const override {
        if (_setter) {
            _setter->RequireParameter(_parameter.Name);
        }
    }

    void FirstFrame() override { _toggle->ValueChanged.Subscribe(this, &Self::OnChanged); }

    void WhenDestroyed() override {
        if (_toggle) {
            _toggle->ValueChanged.Clear();
        }
    }

    void OnChanged() {
        // With `sendIf` false, switching the toggle off sends the parameter and switching it on
        // sends nothing. Acting on both directions takes two of these components.
        if (_toggle->IsOn() == _sendIf) {
            _setter->SetParameter(_parameter);
        }
    }

    Engine::Ref<Broadcaster> _setter;
    Engine::Ref<Engine::Toggle> _toggle;
    bool _sendIf = false;
    // Brings its own BoolValue, so a Bool is set to a fixed value here and not flipped as in
    // AnimatorParameterSetter.
    SerializableAnimatorControllerParameter _parameter;
};

// An invisible area that takes presses for the setters.
class TouchZone final : public Engine::Graphic {
public:
    // Draw paints nothing, so being a hit target is all that this area contributes.
    TouchZone() { SetHitTarget(true); }

    void Draw(Engine::Painter&, const Engine::Box&) override {}
};

}  // namespace

REGISTER_COMPONENT(TrellonButtonAnimatorParameterSetterBehaviour);
REGISTER_COMPONENT(TrellonSliderAnimatorParameterSetterBehaviour);
REGISTER_COMPONENT(TrellonToggleAnimatorParameterSetterBehaviour);
REGISTER_COMPONENT(TouchZone);

}  // namespace UiTrellon
