/*
 * Adapts objects to the user's age, the device and stored preferences. The age components act on
 * the first frame, the device one on creation, and the two for stored bools at each enable. Those
 * two meet only in the preferences: one writes a number under a key, the other reads it and hands
 * it to animators as a bool, so the keys in their data have to agree.
 */
#include "app/shell/first_run/first_run.h"
#include "app/shell/utilities/device_model.h"
#include "engine/animation/animator.h"
#include "engine/device/preferences.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"

// Components that adapt a screen to the user's age, device and stored choices.
namespace ZorvikVune {
namespace {

using AppStart::FtueAgeSelect;
using Engine::Preferences;
using Engine::Schema;
using Engine::Use;

// Switches its object off for a user who is not of age. The question is asked once, and a later
// change of the answer does not bring the object back.
class AgeGatedSceneObject final : public Engine::Component {
    void FirstFrame() override {
        if (!FtueAgeSelect::IsUserOfAge()) {
            Owner().SetActive(false);
        }
    }
};

// Gives the text on its object one of two terms.
class AgeGatedText final : public Engine::Component {
public:
    static void Describe(Schema<AgeGatedText>& schema) {
        schema.Field("underAgeLocKey", &AgeGatedText::_underAgeLocKey)
            .Field("regularLocKey", &AgeGatedText::_regularLocKey);
    }

private:
    void FirstFrame() override {
        // An object without a text is left alone.
        if (auto* text = Owner().Get<Engine::Text>()) {
            text->SetTerm((FtueAgeSelect::IsUserOfAge() ? _regularLocKey : _underAgeLocKey).key);
        }
    }

    Engine::TextKey _underAgeLocKey;
    Engine::TextKey _regularLocKey;
};

// Switches its object off on any device that is not a Kindle; the platform itself is not looked
// at, so this goes beyond other Android devices.
class NonKindleAndroidSceneObjectDisabler final : public Engine::Component {
    void WhenCreated() override {
        if (!DeviceModelUtilities::IsKindleDevice()) {
            Owner().SetActive(false);
        }
    }
};

// Writes its fixed value again at each enable, over whatever was stored under the key in the
// meantime.
class SetStoredBoolOnEnableBehaviour final : public Engine::Component {
public:
    static void Describe(Schema<SetStoredBoolOnEnableBehaviour>& schema) {
        schema.Field("storedBoolKey", &SetStoredBoolOnEnableBehaviour::_storedBoolKey)
            .Field("valueToSet", &SetStoredBoolOnEnableBehaviour::_valueToSet);
    }

private:
    // Stored as 1 or 0, the form that SetAnimatorsBoolsFromStoredBoolOnEnableBehaviour reads back.
    void WhenEnabled() override { Use<Preferences>().SetInt(_storedBoolKey, _valueToSet ? 1 : 0); }

    std::string _storedBoolKey;
    bool _valueToSet = false;
};

class SetAnimatorsBoolsFromStoredBoolOnEnableBehaviour final : public Engine::Component {
public:
    static void Describe(Schema<SetAnimatorsBoolsFromStoredBoolOnEnableBehaviour>& schema) {
        using Self = SetAnimatorsBoolsFromStoredBoolOnEnableBehaviour;
        schema.Field("animators", &Self::_animators)
            .Field("animatorBoolName", &Self::_animatorBoolName)
            .Field("storedBoolKey", &Self::_storedBoolKey)
            .Field("defaultValue", &Self::_defaultValue);
    }

private:
    // Puts the bool's name to each animator while the data is read, so that a wrong name does not
    // wait for the screen to be enabled. Unfilled places in the list are passed over.
    void WhenRead() const override {
        for (const auto& animator : _animators) {
            if (animator) {
                animator->RequireParameter(_animatorBoolName);
            }
        }
    }

    void WhenEnabled() override {
        // The default applies only while nothing is stored under the key. Any stored number other
        // than 0 counts as true, so 2 gives true as well.
        const bool value = Use<Preferences>().GetInt(_storedBoolKey, _defaultValue ? 1 : 0) != 0;
        for (const auto& animator : _animators) {
            // A value stored while this component stays enabled reaches the animators only at its
            // next enable.
            animator->SetBool(_animatorBoolName, value);
        }
    }

    std::vector<Engine::Ref<Engine::Animator>> _animators;
    Engine::DataName _animatorBoolName;
    std::string _storedBoolKey;
    bool _defaultValue = false;
};

}  // namespace

REGISTER_COMPONENT(AgeGatedSceneObject);
REGISTER_COMPONENT(AgeGatedText);
REGISTER_COMPONENT(NonKindleAndroidSceneObjectDisabler);
REGISTER_COMPONENT(SetStoredBoolOnEnableBehaviour);
REGISTER_COMPONENT(SetAnimatorsBoolsFromStoredBoolOnEnableBehaviour);

}  // namespace ZorvikVune
