/*
 * Works out the user's handedness from gravity, keeps it in the preferences and shows it in the
 * interface. The detector loads the stored value in its first frame; afterwards it raises its
 * event and saves whenever the reading flips. The displays share a base that finds the detector,
 * subscribes and applies the current value, so each adds only its own way of showing it.
 */
#include "app/drivemodes/golf/handedness.h"

#include "engine/core/text.h"
#include "engine/device/motion.h"
#include "engine/device/preferences.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"

namespace DriveModes::Golf {
namespace {

constexpr char kHandednessKey[] = "KEY_HANDEDNESS_PERSIST";

// With more of gravity than this through the screen, the phone is too flat to tell.
constexpr float kFlatGravity = 0.5f;

}  // namespace

void HandednessDetection::Describe(Engine::Schema<HandednessDetection>& schema) {
    schema.Field("onHandednessChanged", &HandednessDetection::OnHandednessChanged);
}

void HandednessDetection::FirstFrame() {
    const int stored = Engine::Use<Engine::Preferences>().GetInt(kHandednessKey, static_cast<int>(_currentHandedness));
    // Any number but that of Left counts as Right, so an odd entry still gives a valid value. The
    // number is the position in the enum, so reordering Handedness would change the meaning of
    // stored choices.
    _currentHandedness = stored == static_cast<int>(Handedness::Left) ? Handedness::Left : Handedness::Right;
    OnHandednessChanged.Invoke(_currentHandedness);
}

void HandednessDetection::EachFrame() {
    const Engine::Vec3 gravity = Engine::Use<Engine::Motion>().Gravity();
    const Handedness handedness = gravity.x > 0 ? Handedness::Left : Handedness::Right;
    // For example, gravity of (0.4, 0.8, 0.2) reads as left-handed, while (0.4, 0.5, 0.7) is too
    // flat and keeps the former value.
    if (std::abs(gravity.z) <= kFlatGravity && gravity.y > 0 && handedness != _currentHandedness) {
        _currentHandedness = handedness;
        OnHandednessChanged.Invoke(handedness);
        Engine::Use<Engine::Preferences>().SetInt(kHandednessKey, static_cast<int>(handedness));
    }
}

// Shows the handedness, from its first frame on. Without a detector in data it takes the nearest above it.
class HandednessDisplay : public Engine::Component {
public:
    static void Describe(Engine::Schema<HandednessDisplay>& schema) {
        schema.Field("handednessDetection", &HandednessDisplay::_handednessDetection);
    }

private:
    virtual void Apply(Handedness handedness) = 0;

    void FirstFrame() override {
        if (!_handednessDetection) {
            _handednessDetection = Owner().GetInParents<HandednessDetection>();
        }
        // Subscribing and then applying covers both orders of first frames: if the detector loads
        // its value later, its event corrects what is shown.
        _handednessDetection->OnHandednessChanged.Subscribe(this, &HandednessDisplay::Apply);
        Apply(_handednessDetection->CurrentHandedness());
    }

    Engine::Ref<HandednessDetection> _handednessDetection;
};

// Mirrors its object for the left-handed.
class HandednessFlip final : public HandednessDisplay {
    void Apply(Handedness handedness) override {
        const Engine::Vec3 scale = Owner().LocalScale();
        // The sign is set, not multiplied, so applying the same handedness twice changes nothing.
        // An x scale other than 1 or -1 is lost.
        Owner().SetLocalScale({handedness == Handedness::Right ? 1 : -1, scale.y, scale.z});
    }
};

// Puts "Left" or "Right" in the place of the {0} in its label.
class HandednessLabel final : public HandednessDisplay {
public:
    static void Describe(Engine::Schema<HandednessLabel>& schema) {
        schema.Base<HandednessDisplay>().Field("label", &HandednessLabel::_label);
    }

private:
    // The template has to be saved before the first Apply overwrites the label, or the {0} would
    // be gone at the next change.
    void WhenCreated() override { _formatString = _label->GetText(); }

    void Apply(Handedness handedness) override {
        _label->SetText(Engine::ReplaceAll(_formatString, "{0}", Engine::EnumName(handedness)));
    }

    Engine::Ref<Engine::Text> _label;
    std::string _formatString;
};

REGISTER_COMPONENT(HandednessDetection);
REGISTER_COMPONENT(HandednessFlip);
REGISTER_COMPONENT(HandednessLabel);

}  // namespace DriveModes::Golf
