#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/animation/animator.h"

namespace UiTrellon {

class AnimatorStateBroadcasterBehaviour;

// A state has one of these if its tag in the animator's file is the value's name.
enum class StateTransitionTag { None, DidAnimateOut, WillAnimateIn, DidAnimateIn, WillAnimateOut };
ENUM_NAMES(StateTransitionTag, None, DidAnimateOut, WillAnimateIn, DidAnimateIn, WillAnimateOut);

// Identifies a state of an animator. Data gives the name, or [name, layer]; code looks one up with
// AnimatorStateBroadcasterBehaviour::State.
struct SerializableStateReference {
    static void Describe(Engine::Schema<SerializableStateReference>& schema);

    bool operator==(const SerializableStateReference& other) const {
        return Name.Name() == other.Name.Name() && Layer == other.Layer;
    }

    Engine::DataName Name = "Unassigned";
    int Layer = 0;
};

struct AnimatorStateEventArgs {
    AnimatorStateBroadcasterBehaviour* Sender = nullptr;
    SerializableStateReference State;
    StateTransitionTag Tag = StateTransitionTag::None;
};

// A value for one parameter of an animator.
struct SerializableAnimatorControllerParameter {
    static void Describe(Engine::Schema<SerializableAnimatorControllerParameter>& schema);

    Engine::DataName Name = "Unassigned";
    Engine::ParameterType Type = Engine::ParameterType::Int;
    int IntValue = 0;
    float FloatValue = 0;
    bool BoolValue = false;
};

// Stands in front of the animator on its object: screens learn of its states and set its parameters through this.
class AnimatorStateBroadcasterBehaviour final : public Engine::Component {
public:
    static void Describe(Engine::Schema<AnimatorStateBroadcasterBehaviour>& schema);

    // Null if the object has none.
    Engine::Animator* Animator() const;
    const std::optional<SerializableStateReference>& LastStateEntered() const { return _lastStateEntered; }

    void SetBool(const std::string& name, bool value);
    void SetInt(const std::string& name, int value);
    void SetFloat(const std::string& name, float value);
    void SetTrigger(const std::string& name);
    void SetBoolTrue(const std::string& name) { SetBool(name, true); }
    void SetBoolFalse(const std::string& name) { SetBool(name, false); }
    void ToggleBool(const std::string& name) { SetBool(name, !GetBool(name)); }
    void SetParameter(const SerializableAnimatorControllerParameter& parameter);
    bool GetBool(const std::string& name) const;

    // For the check of data that names a parameter or state of the animator; with no animator any name passes.
    void RequireParameter(const Engine::DataName& name) const;
    void RequireState(const Engine::DataName& name) const;

    // A state of the animator, looked up once where code starts to wait for it, to be compared with the states that
    // are reported. One that the animator does not have throws there (Engine::Animator::State); with no animator, which
    // reports nothing, any name passes.
    SerializableStateReference State(std::string_view name, int layer = 0) const;

    // Those of the states that its animator reports, for code that waits for any of several of which each animator
    // has some. Having none of them throws, as State does for one; with no animator there are none.
    std::vector<SerializableStateReference> StatesAmong(std::span<const std::string_view> names) const;

    // Raised before the animator is changed.
    Engine::Event<const std::string&> TriggerSet;
    Engine::Event<const std::string&, int> IntSet;
    Engine::Event<const std::string&, float> FloatSet;
    Engine::Event<const std::string&, bool> BoolSet;

    // The very first entry of a layer's first state is a start; every other one is an entry.
    Engine::Event<const AnimatorStateEventArgs&> AnimatorStartedInState;
    Engine::Event<const AnimatorStateEventArgs&> AnimatorEnteredState;
    Engine::Event<const AnimatorStateEventArgs&> AnimatorExitState;

private:
    void FirstFrame() override;
    void OnStateEntered(const Engine::AnimatorState& state);
    void OnStateExited(const Engine::AnimatorState& state);

    std::optional<SerializableStateReference> _lastStateEntered;
    std::vector<int> _startedLayers;
};

}  // namespace UiTrellon
