/*
 * Settles parts of a screen by the robots in the toy box: animator bools, an object's visibility,
 * anchors, texts and wired events. Small shared predicates test one robot, and AnyToy puts such a
 * test to the whole list. The components that decide in WhenCreated see the toy box as it is at
 * that moment, so a robot that connects later does not change their result. The firmware text is
 * written at each enable instead, and the event chooser runs when its operation is called. The
 * term switch reads the allowed types and not the connected robots.
 */
#include "app/services/content/asset_version.h"
#include "engine/animation/animator.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "robot/connection/app_toy_box_singleton.h"
#include "robot/connection/cached_toy_info_singleton.h"

// Components that adapt a screen to the connected robots. Each decides once, and nothing undoes it.
namespace ZorvikVune {
namespace {

using AssetManagement::AssetVersion;
using Engine::Ref;
using Engine::Schema;
using Zorvik::Toys::IToy;
using Zorvik::Toys::ToyTypes;
using ZorvikRam::Connection::AppToyBoxSingleton;
using ZorvikRam::Connection::CachedToyInfoSingleton;

// Two components set this same bool and neither clears it, so on a shared animator either one is
// enough to prevent the feature.
constexpr std::string_view kPreventBoolName = "prevent";

// Gives false for an empty toy box. With no robot the prevent bools therefore stay untouched, the
// visibility component hides its object and the link buttons keep their anchors.
template <class Test>
bool AnyToy(Test test) {
    return std::ranges::any_of(AppToyBoxSingleton::Instance()->Toys(), [&](const auto& toy) { return test(*toy); });
}

// An empty list matches no robot.
bool IsOneOf(const IToy& toy, const std::vector<ToyTypes>& types) {
    return std::ranges::count(types, toy.ToyType()) > 0;
}

// Compares versions and not text, since as text "1.10.0" would sort before "1.9.0". The robot's
// version comes from the cached info.
bool HasFirmwareFrom(const IToy& toy, const std::string& version) {
    return AssetVersion(CachedToyInfoSingleton::Instance()->GetFirmwareVersion(toy)) >= AssetVersion(version);
}

// Prevents a feature on one model from a firmware version on, or else below it.
class SetAnimatorPreventBoolBasedOnFirmwareVersion final : public Engine::Component {
public:
    static void Describe(Schema<SetAnimatorPreventBoolBasedOnFirmwareVersion>& schema) {
        using Self = SetAnimatorPreventBoolBasedOnFirmwareVersion;
        schema.Field("animator", &Self::_animator)
            .Field("relevantToyType", &Self::_relevantToyType)
            .Field("targetFirmwareVersion", &Self::_targetFirmwareVersion)
            .Field("preventWhenRequireGreaterOrEqual", &Self::_preventWhenRequireGreaterOrEqual);
    }

private:
    void WhenCreated() override {
        const auto prevents = [this](const IToy& toy) {
            // Comparing with the flag lets one test serve both directions. With a target of 2.0.0
            // and the flag true, a robot at 2.1.0 prevents and one at 1.9.0 does not; with the
            // flag false it is the other way round. The model is tested first, so the versions of
            // other models are not looked up.
            return toy.ToyType() == _relevantToyType &&
                   HasFirmwareFrom(toy, _targetFirmwareVersion) == _preventWhenRequireGreaterOrEqual;
        };
        if (AnyToy(prevents)) {
            // There is no branch that sets false: when no robot matches, the animator keeps the
            // value it has.
            _animator->SetBoolTrue(kPreventBoolName);
        }
    }

    Ref<Engine::Animator> _animator;
    ToyTypes _relevantToyType = ToyTypes::Invalid;
    std::string _targetFirmwareVersion;
    bool _preventWhenRequireGreaterOrEqual = false;
};

// Prevents a feature when at least one connected robot is of a listed model, whatever its
// firmware.
class SetAnimatorPreventBoolFromConnectedToyTypeBehaviour final : public Engine::Component {
public:
    static void Describe(Schema<SetAnimatorPreventBoolFromConnectedToyTypeBehaviour>& schema) {
        using Self = SetAnimatorPreventBoolFromConnectedToyTypeBehaviour;
        schema.Field("animator", &Self::_animator)
            .Field("connectedToyTypesThatSetPreventToTrue", &Self::_connectedToyTypesThatSetPreventToTrue);
    }

private:
    void WhenCreated() override {
        if (AnyToy([this](const IToy& toy) { return IsOneOf(toy, _connectedToyTypesThatSetPreventToTrue); })) {
            _animator->SetBoolTrue(kPreventBoolName);
        }
    }

    Ref<Engine::Animator> _animator;
    std::vector<ToyTypes> _connectedToyTypesThatSetPreventToTrue;
};

// Shows an object only with a robot of the listed models. The small robot has to meet the firmware condition too.
class SetSceneObjectVisibilityFromConnectedToyTypeBehaviour final : public Engine::Component {
public:
    static void Describe(Schema<SetSceneObjectVisibilityFromConnectedToyTypeBehaviour>& schema) {
        using Self = SetSceneObjectVisibilityFromConnectedToyTypeBehaviour;
        schema.Field("sceneObject", &Self::_sceneObject)
            .Field("connectedToyTypesThatEnableObject", &Self::_connectedToyTypesThatEnableObject)
            .Field("targetVuneFirmwareVersion", &Self::_targetVuneFirmwareVersion)
            .Field("enableWhenGreaterOrEqual", &Self::_enableWhenGreaterOrEqual);
    }

private:
    void WhenCreated() override {
        // The result is written either way, so an object that the scene has switched on is hidden
        // when no robot qualifies.
        _sceneObject->SetActive(AnyToy([this](const IToy& toy) {
            // A listed model other than ZorvikVune passes without a look at its firmware. For
            // ZorvikVune the flag picks the side: with a target of 3.0.0 and the flag false, 2.5.0
            // passes and 3.0.0 does not. One robot has to meet the whole condition by itself.
            return IsOneOf(toy, _connectedToyTypesThatEnableObject) &&
                   (toy.ToyType() != ToyTypes::ZorvikVune ||
                    HasFirmwareFrom(toy, _targetVuneFirmwareVersion) == _enableWhenGreaterOrEqual);
        }));
    }

    Ref<Engine::Object> _sceneObject;
    std::vector<ToyTypes> _connectedToyTypesThatEnableObject;
    // Has an effect only while ZorvikVune is among the listed types.
    std::string _targetVuneFirmwareVersion;
    bool _enableWhenGreaterOrEqual = false;
};

// When asked, raises one event or the other by the oldest robot's model; neither with no robot.
class InvokeConnectedToyTypeDependentEventsBehaviour final : public Engine::Component {
public:
    static void Describe(Schema<InvokeConnectedToyTypeDependentEventsBehaviour>& schema) {
        using Self = InvokeConnectedToyTypeDependentEventsBehaviour;
        schema.Field("toyTypes", &Self::_toyTypes)
            .Field("connectedToyMatchesTypeEvent", &Self::_connectedToyMatchesTypeEvent)
            .Field("connectedToyDoesntMatchTypeEvent", &Self::_connectedToyDoesntMatchTypeEvent)
            .Operation("InvokeEventsBasedOnConnectedToyType", &Self::InvokeEventsBasedOnConnectedToyType);
    }

    void InvokeEventsBasedOnConnectedToyType() {
        // Only the first robot counts, unlike in AnyToy: when the first is of another model and
        // the second of a listed one, the event for no match is raised.
        if (const auto toy = AppToyBoxSingleton::FirstToy()) {
            (IsOneOf(*toy, _toyTypes) ? _connectedToyMatchesTypeEvent : _connectedToyDoesntMatchTypeEvent).Invoke();
        }
    }

private:
    std::vector<ToyTypes> _toyTypes;
    Engine::WiredEvent<> _connectedToyMatchesTypeEvent;
    Engine::WiredEvent<> _connectedToyDoesntMatchTypeEvent;
};

// Stacks the four link buttons from the top of their parent, closing the gap of what this model does not have.
class ShiftUpAdvancedSettingsButtonsWhenJexoPlusConnectedBehaviour final : public Engine::Component {
public:
    static void Describe(Schema<ShiftUpAdvancedSettingsButtonsWhenJexoPlusConnectedBehaviour>& schema) {
        using Self = ShiftUpAdvancedSettingsButtonsWhenJexoPlusConnectedBehaviour;
        schema.Field("privacyPolicyButtonTransform", &Self::_privacyPolicyButtonTransform)
            .Field("termsOfUseButtonTransform", &Self::_termsOfUseButtonTransform)
            .Field("supportButtonTransform", &Self::_supportButtonTransform)
            .Field("faqButtonTransform", &Self::_faqButtonTransform);
    }

private:
    void WhenCreated() override {
        if (AnyToy([](const IToy& toy) { return toy.ToyType() == ToyTypes::ZorvikJexoPlus; })) {
            // Each button gets the full width of the parent and a band of 0.16 of its height, and
            // each band begins where the one before it ends: 1 to 0.84, then 0.68, 0.52 and 0.36.
            // To change the height of one, move the edges of those after it as well, or they
            // overlap or leave a gap.
            _privacyPolicyButtonTransform->SetAnchor({{0, 0.84f}, {1, 1}});
            _termsOfUseButtonTransform->SetAnchor({{0, 0.68f}, {1, 0.84f}});
            _supportButtonTransform->SetAnchor({{0, 0.52f}, {1, 0.68f}});
            _faqButtonTransform->SetAnchor({{0, 0.36f}, {1, 0.52f}});
        }
    }

    Ref<Engine::Rect> _privacyPolicyButtonTransform;
    Ref<Engine::Rect> _termsOfUseButtonTransform;
    Ref<Engine::Rect> _supportButtonTransform;
    Ref<Engine::Rect> _faqButtonTransform;
};

// Goes by the model that was chosen, so it works before any robot is connected.
class SetLocalizeTermIfJexoPlusBehaviour final : public Engine::Component {
public:
    static void Describe(Schema<SetLocalizeTermIfJexoPlusBehaviour>& schema) {
        schema.Field("localize", &SetLocalizeTermIfJexoPlusBehaviour::_localize)
            .Field("localizeTerm", &SetLocalizeTermIfJexoPlusBehaviour::_localizeTerm);
    }

private:
    void WhenCreated() override {
        const auto& allowed = AppToyBoxSingleton::Instance()->AllowedToyTypes();
        // The test for emptiness has to come first, because front() on an empty vector is
        // undefined. Only the first allowed type is looked at, so the model further down a longer
        // list does not change the term.
        if (!allowed.empty() && allowed.front() == ToyTypes::ZorvikJexoPlus) {
            _localize->SetTerm(_localizeTerm.key);
        }
    }

    Ref<Engine::Text> _localize;
    Engine::TextKey _localizeTerm;
};

// With no robot the text stays as it is.
class UpdateFirmwareVersionText final : public Engine::Component {
public:
    static void Describe(Schema<UpdateFirmwareVersionText>& schema) {
        schema.Field("firmwareText", &UpdateFirmwareVersionText::_firmwareText);
    }

private:
    // Runs at each enable, so the version is read again when the screen comes back, but it is not
    // followed while the screen stays open.
    void WhenEnabled() override {
        if (const auto toy = AppToyBoxSingleton::FirstToy()) {
            _firmwareText->SetText(CachedToyInfoSingleton::Instance()->GetFirmwareVersion(*toy));
        }
    }

    Ref<Engine::Text> _firmwareText;
};

}  // namespace

REGISTER_COMPONENT(SetAnimatorPreventBoolBasedOnFirmwareVersion);
REGISTER_COMPONENT(SetAnimatorPreventBoolFromConnectedToyTypeBehaviour);
REGISTER_COMPONENT(SetSceneObjectVisibilityFromConnectedToyTypeBehaviour);
REGISTER_COMPONENT(InvokeConnectedToyTypeDependentEventsBehaviour);
REGISTER_COMPONENT(ShiftUpAdvancedSettingsButtonsWhenJexoPlusConnectedBehaviour);
REGISTER_COMPONENT(SetLocalizeTermIfJexoPlusBehaviour);
REGISTER_COMPONENT(UpdateFirmwareVersionText);

}  // namespace ZorvikVune
