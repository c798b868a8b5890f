// The two sliders by which the user sets a robot's light. The colour's has to be enabled first, or the brightness's
// would store white over the robot's colour.

#include "engine/device/preferences.h"
#include "engine/scene/world.h"
#include "engine/ui/graphic.h"
#include "engine/ui/slider.h"
#include "robot/connection/helpers/prefs_ex.h"
#include "robot/connection/lights/robot_light_applicator.h"
#include "robot/connection/lights/toy_led_setter.h"

namespace ZorvikVune::RamExtensions {
namespace {

using namespace ZorvikRam::ToyInteraction;
using Engine::Color;
using Engine::Ref;
using Zorvik::Toys::IToy;

// A slider from 0 to 1 that begins at what is stored for the active robot, and applies each move.
class RobotSettingSlider : public Engine::Component {
protected:
    // Moves the slider to what is stored for this robot. Called just when there is an active
    // robot.
    virtual void ShowStored(const IToy& toy) = 0;
    // Subscribed through the base class, but the call is virtual, so each slider value reaches the
    // derived class's version.
    virtual void Apply(float value) = 0;

    void WhenEnabled() override {
        // The slider takes the stored value before ValueChanged is subscribed, so this first move
        // does not come back through the event as if the user had made it.
        Initialize();
        _activeToyCriteria->ActiveToyChanged.Subscribe(this, &RobotSettingSlider::Initialize);
        _slider->ValueChanged.Subscribe(this, &RobotSettingSlider::Apply);
    }

    // The derived classes fill these three in their own Describe, each under its own field name.
    Ref<Engine::Slider> _slider;
    Ref<Engine::Graphic> _colorPreview;
    Ref<AbstractActiveToyCriteria> _activeToyCriteria;

private:
    void WhenDisabled() override {
        if (_activeToyCriteria) {
            _activeToyCriteria->ActiveToyChanged.UnsubscribeAll(this);
        }
        _slider->ValueChanged.UnsubscribeAll(this);
    }

    // With no active robot the slider stays where it was.
    void Initialize() {
        if (const auto toy = _activeToyCriteria->ActiveToy()) {
            ShowStored(*toy);
        }
    }
};

// Its top end is white, and every other place a full hue.
class HsvSliderToToyLed final : public RobotSettingSlider {
public:
    static void Describe(Engine::Schema<HsvSliderToToyLed>& schema) {
        schema.Field("colorSlider", &HsvSliderToToyLed::_slider)
            .Field("toyLedSetterProvider", &HsvSliderToToyLed::_toyLedSetterProvider)
            .Field("colorPreview", &HsvSliderToToyLed::_colorPreview)
            .Field("activeToyCriteria", &HsvSliderToToyLed::_activeToyCriteria);
    }

    Color GetColor() const { return Color::FromHsv(_hue, _saturation, 1); }

    // As the user's own colour, at the applicator's brightness.
    void SendColor() const {
        if (ToyLedSetter* setter = _toyLedSetterProvider->GetToyLedSetter()) {
            // The flag is up for this one SetColor alone, so that colours which other code sets
            // through the same setter afterwards do not go out under it.
            setter->SetUserColor(true);
            setter->SetColor(GetColor());
            setter->SetUserColor(false);
        }
    }

private:
    // Fills the fields as well as the slider, since the brightness slider calls GetColor and
    // SendColor before this one has been moved. White has no hue of its own, so it is told by its
    // saturation of 0 and shown at 1, not at the place of its hue.
    void ShowStored(const IToy& toy) override {
        const Engine::Hsv stored = Engine::ToHsv(ZorvikRam::PrefsEx::GetColor(toy.Name()));
        _hue = stored.hue;
        _saturation = stored.saturation;
        _slider->SetValue(_saturation == 0 ? 1 : _hue);
    }

    void Apply(float value) override {
        _hue = value;
        // Hue 1 is the same red as hue 0, so the top end is free to stand for white: 0.5 gives
        // saturation 1 and a full cyan, 1 gives saturation 0.
        _saturation = value >= 1 ? 0 : 1;
        _colorPreview->SetColor(GetColor());
        SendColor();
    }

    Ref<ToyLedSetterProviderContainerBehaviour> _toyLedSetterProvider;
    // With both at 0, GetColor gives white until ShowStored or Apply has run.
    float _hue = 0;
    float _saturation = 0;
};

// Scales all of the robot's lights but the aim light.
class SetLedBrightnessFromSliderBehaviour final : public RobotSettingSlider {
    using Self = SetLedBrightnessFromSliderBehaviour;

public:
    static void Describe(Engine::Schema<Self>& schema) {
        schema.Field("brightnessSlider", &Self::_slider)
            .Field("hsvSliderToToyLed", &Self::_hsvSliderToToyLed)
            .Field("colorPreview", &Self::_colorPreview)
            .Field("activeToyCriteria", &Self::_activeToyCriteria)
            .Field("brightnessPreviewCurve", &Self::_brightnessPreviewCurve);
    }

private:
    void WhenEnabled() override {
        // The base comes first, as it brings the slider to the stored brightness. Applied before
        // that, the slider's old value would be stored over the robot's own.
        RobotSettingSlider::WhenEnabled();
        Apply(_slider->Value());
    }

    void ShowStored(const IToy& toy) override {
        const std::string key = RobotLightApplicatorSingleton::BrightnessPrefsKey(toy);
        // A robot with nothing stored starts at full brightness.
        _slider->SetValue(Engine::Use<Engine::Preferences>().GetFloat(key, 1));
    }

    // The applicator has to have the new brightness before SendColor, which sends the same colour
    // again so that the robot shows the change. Without an active robot nothing is stored, but the
    // applicator and the preview still change.
    void Apply(float brightness) override {
        RobotLightApplicatorSingleton::Instance()->SetBrightness(brightness);
        if (const auto toy = _activeToyCriteria->ActiveToy()) {
            const std::string key = RobotLightApplicatorSingleton::BrightnessPrefsKey(*toy);
            Engine::Use<Engine::Preferences>().SetFloat(key, brightness);
        }
        _hsvSliderToToyLed->SendColor();
        const Color shown = GetAdjustedColorForUi(_hsvSliderToToyLed->GetColor());
        // Brightness scales the alpha too: where the curve gives 1, red at brightness 0.5 is shown
        // as {0.5, 0, 0, 0.5}.
        _colorPreview->SetColor({shown.r * brightness, shown.g * brightness, shown.b * brightness, brightness});
    }

    // For the preview alone; the robot is sent the colour without the curve. Hue and saturation
    // are kept, and the curve replaces just the value.
    Color GetAdjustedColorForUi(Color color) const {
        const Engine::Hsv hsv = Engine::ToHsv(color);
        return Color::FromHsv(hsv.hue, hsv.saturation, _brightnessPreviewCurve.Evaluate(hsv.value));
    }

    Ref<HsvSliderToToyLed> _hsvSliderToToyLed;
    Engine::Curve _brightnessPreviewCurve;
};

}  // namespace

REGISTER_COMPONENT(HsvSliderToToyLed);
REGISTER_COMPONENT(SetLedBrightnessFromSliderBehaviour);

}  // namespace ZorvikVune::RamExtensions
