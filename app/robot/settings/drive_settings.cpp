/*
 * Holds two independent components for driving. The first flips the stored preference for
 * automatic heading and shows it on a toggle; the second passes a model's lowest speed modifier
 * between the tuning interface and CachedToyInfoSingleton. Neither keeps a copy of its value, so
 * reading goes back to the store.
 */
#include "app/shell/dev/tunables.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/device/preferences.h"
#include "engine/scene/world.h"
#include "robot/connection/cached_toy_info_singleton.h"
#include "robot/connection/interaction/value_modifiers.h"

namespace _Vune::Scripts::Settings {
namespace {

using Zorvik::Toys::ToyTypes;
using ZorvikRam::Connection::CachedToyInfoSingleton;
using ZorvikRam::ToyInteraction::GyroHeadingModifier;

// The toggle that makes "forward" follow the phone as the user turns.
class AutoHeadingAdjustTogglerBehaviour final : public Engine::Component {
    using Self = AutoHeadingAdjustTogglerBehaviour;

public:
    static void Describe(Engine::Schema<Self>& schema) {
        schema.Field("toggleAnimator", &Self::_toggleAnimator)
            .Field("onEnabled", &Self::_onEnabled)
            .Field("onDisabled", &Self::_onDisabled)
            .Field("onValueChanged", &Self::_onValueChanged)
            .Operation("ToggleAutoHeadingAdjust", &Self::ToggleAutoHeadingAdjust);
    }

    // Takes the opposite of the stored flag and stores it before raising events, so that a
    // listener which reads the preference finds the new value. The event for on or off comes
    // first, the general one after it.
    void ToggleAutoHeadingAdjust() {
        Engine::PostSound("Play_UI_Click", Owner());
        const bool enabled = !GyroHeadingModifier::IsAutoHeadingAdjustStored();
        Engine::Use<Engine::Preferences>().SetFlag(GyroHeadingModifier::kAutoHeadingAdjustKey, enabled);
        // Reads the flag back, so the toggle shows what was stored rather than what was meant.
        ShowStored();
        (enabled ? _onEnabled : _onDisabled).Invoke();
        _onValueChanged.Invoke();
    }

private:
    // The preference may have been changed elsewhere while this was disabled, so the toggle is set
    // again on enabling.
    void WhenEnabled() override { ShowStored(); }
    void ShowStored() { _toggleAnimator->SetBool("toggle", GyroHeadingModifier::IsAutoHeadingAdjustStored()); }

    Engine::Ref<Engine::Animator> _toggleAnimator;
    Engine::WiredEvent<> _onEnabled;
    Engine::WiredEvent<> _onDisabled;
    Engine::WiredEvent<> _onValueChanged;
};

// Lets a developer tune the speed of one model at the lowest setting.
class MinDriveSpeedModifierTuner final : public Engine::Component, public ZorvikVune::DevUtilities::IFloatTunable {
public:
    static void Describe(Engine::Schema<MinDriveSpeedModifierTuner>& schema) {
        schema.Field("toyType", &MinDriveSpeedModifierTuner::_toyType);
    }

    // For the one model that cannot be tuned this gives 0, which there means "no value" and not a
    // modifier of 0.
    float TunableFloat() const override {
        return IsTunable() ? CachedToyInfoSingleton::Instance()->MinSpeedModifierOf(_toyType) : 0;
    }

    // A value for the model that cannot be tuned is dropped without a message.
    void SetTunableFloat(float value) override {
        if (IsTunable()) {
            CachedToyInfoSingleton::Instance()->SetMinSpeedModifierOf(_toyType, value);
        }
    }

    std::string TunableFloatDescription() const override { return Engine::EnumName(_toyType) + " Min Speed Modifier"; }

private:
    // Reading and writing both ask this, so that they leave out the same model.
    bool IsTunable() const { return _toyType != ToyTypes::ZorvikJexoPlus; }

    ToyTypes _toyType = ToyTypes::Invalid;
};

}  // namespace

REGISTER_COMPONENT(AutoHeadingAdjustTogglerBehaviour);
REGISTER_COMPONENT(MinDriveSpeedModifierTuner);

}  // namespace _Vune::Scripts::Settings
