/*
 * Passes parameter changes to the animator on the same object and turns that animator's state
 * reports into events for listeners. Every setter raises its event first and then looks for the
 * animator, so listeners hear of a change even where there is none. In the other direction,
 * FirstFrame subscribes to the animator, and the two handlers add the sender and a state reference
 * to what it reports. The layers that have already started are remembered, which keeps a start
 * apart from a later entry. Lookups return references built from the animator's own states, so
 * they can be compared with the reported ones.
 */
#include "app/uikit/animator_state_broadcaster.h"

#include "engine/core/text.h"

namespace UiTrellon {

REGISTER_COMPONENT(AnimatorStateBroadcasterBehaviour);

void SerializableStateReference::Describe(Engine::Schema<SerializableStateReference>& schema) {
    schema.Field("name", &SerializableStateReference::Name).Field("layer", &SerializableStateReference::Layer);
}

void SerializableAnimatorControllerParameter::Describe(
    Engine::Schema<SerializableAnimatorControllerParameter>& schema) {
    using Self = SerializableAnimatorControllerParameter;
    schema.Field("name", &Self::Name)
        .Field("type", &Self::Type)
        .Field("boolValue", &Self::BoolValue)
        .Field("intValue", &Self::IntValue)
        .Field("floatValue", &Self::FloatValue);
}

void AnimatorStateBroadcasterBehaviour::Describe(Engine::Schema<AnimatorStateBroadcasterBehaviour>& schema) {
    using Self = AnimatorStateBroadcasterBehaviour;
    // These four operations need nothing but a parameter's name, and each is paired with
    // RequireParameter as the check of that name. The three for bools all end in SetBool and so
    // raise BoolSet.
    schema.Operation("SetBoolTrue", &Self::SetBoolTrue)
        .NamedBy<&Self::RequireParameter>()
        .Operation("SetBoolFalse", &Self::SetBoolFalse)
        .NamedBy<&Self::RequireParameter>()
        .Operation("ToggleBool", &Self::ToggleBool)
        .NamedBy<&Self::RequireParameter>()
        .Operation("SetTrigger", &Self::SetTrigger)
        .NamedBy<&Self::RequireParameter>();
}

// Looked up afresh on every call and not kept, so each caller has to handle null.
Engine::Animator* AnimatorStateBroadcasterBehaviour::Animator() const {
    return Owner().Get<Engine::Animator>();
}

void AnimatorStateBroadcasterBehaviour::SetBool(const std::string& name, bool value) {
    // A listener that calls GetBool during this event still gets the old value. When ToggleBool
    // acts on a true bool, BoolSet carries false while GetBool still says true.
    BoolSet.Raise(name, value);
    if (Engine::Animator* animator = Animator()) {
        animator->SetBool(name, value);
    }
}

void AnimatorStateBroadcasterBehaviour::SetInt(const std::string& name, int value) {
    IntSet.Raise(name, value);
    if (Engine::Animator* animator = Animator()) {
        animator->SetInt(name, value);
    }
}

void AnimatorStateBroadcasterBehaviour::SetFloat(const std::string& name, float value) {
    FloatSet.Raise(name, value);
    if (Engine::Animator* animator = Animator()) {
        animator->SetFloat(name, value);
    }
}

void AnimatorStateBroadcasterBehaviour::SetTrigger(const std::string& name) {
    TriggerSet.Raise(name);
    if (Engine::Animator* animator = Animator()) {
        animator->SetTrigger(name);
    }
}

void AnimatorStateBroadcasterBehaviour::SetParameter(const SerializableAnimatorControllerParameter& parameter) {
    // Only the value that fits the type is read: with Type Float, FloatValue 0.5 and IntValue 3,
    // the call is SetFloat with 0.5. Going through the setters also raises the matching event.
    switch (parameter.Type) {
        case Engine::ParameterType::Float:
            return SetFloat(parameter.Name, parameter.FloatValue);
        case Engine::ParameterType::Int:
            return SetInt(parameter.Name, parameter.IntValue);
        case Engine::ParameterType::Bool:
            return SetBool(parameter.Name, parameter.BoolValue);
        case Engine::ParameterType::Trigger:
            return SetTrigger(parameter.Name);
    }
}

bool AnimatorStateBroadcasterBehaviour::GetBool(const std::string& name) const {
    const Engine::Animator* animator = Animator();
    // With no animator every bool reads as false, so ToggleBool then raises BoolSet with true each
    // time.
    return animator && animator->GetBool(name);
}

void AnimatorStateBroadcasterBehaviour::RequireParameter(const Engine::DataName& name) const {
    if (const Engine::Animator* animator = Animator()) {
        animator->RequireParameter(name);
    }
}

void AnimatorStateBroadcasterBehaviour::RequireState(const Engine::DataName& name) const {
    if (const Engine::Animator* animator = Animator()) {
        animator->RequireState(name);
    }
}

SerializableStateReference AnimatorStateBroadcasterBehaviour::State(std::string_view name, int layer) const {
    if (const Engine::Animator* animator = Animator()) {
        const Engine::AnimatorState& state = animator->State(name, layer);
        // Name and layer are taken from the animator's state, as in OnStateEntered, so the result
        // equals the reference that is reported for that state.
        return {state.name, state.layer};
    }
    return {std::string(name), layer};
}

std::vector<SerializableStateReference> AnimatorStateBroadcasterBehaviour::StatesAmong(
    std::span<const std::string_view> names) const {
    const Engine::Animator* animator = Animator();
    // Must come before the test for an empty result, or an object without an animator would throw.
    if (!animator) {
        return {};
    }
    std::vector<SerializableStateReference> found;
    std::vector<std::string_view> known;
    for (const Engine::AnimatorState* state : animator->ReportedStates()) {
        known.push_back(state->name);
        // The result follows the animator's order, not that of `names`. A name reported on layers
        // 0 and 1 gives two references, while one listed twice in `names` adds nothing extra.
        if (std::ranges::count(names, state->name) > 0) {
            found.push_back({state->name, state->layer});
        }
    }
    // One match is enough; names that are missing beside it are not reported. An empty `names`
    // gives an empty result, and the test for it also keeps front() from being called on an empty
    // span. The suggestion is made for the first name alone.
    if (found.empty() && !names.empty()) {
        throw std::invalid_argument(fmt::format("the animator of {} reports none of the states '{}'{}",
                                                Owner().DebugName(), fmt::join(names, "', '"),
                                                Engine::DidYouMean(known, names.front())));
    }
    return found;
}

void AnimatorStateBroadcasterBehaviour::FirstFrame() {
    // Only an animator that is present at this point is listened to.
    if (Engine::Animator* animator = Animator()) {
        animator->StateEntered.Subscribe(this, &AnimatorStateBroadcasterBehaviour::OnStateEntered);
        animator->StateExited.Subscribe(this, &AnimatorStateBroadcasterBehaviour::OnStateExited);
    }
}

void AnimatorStateBroadcasterBehaviour::OnStateEntered(const Engine::AnimatorState& state) {
    // A tag that is no value's name becomes 0, which is None, so None has to stay first in the
    // enum. "DidAnimateIn" gives 3.
    const auto tag = static_cast<StateTransitionTag>(NamesOf(StateTransitionTag::None).ValueOf(state.tag).value_or(0));
    // Both conditions are needed: if layer 0 comes back to its first state later, isFirst may hold
    // again, but the layer is already listed and the event is an ordinary entry.
    const bool isStart = state.isFirst && std::ranges::find(_startedLayers, state.layer) == _startedLayers.end();
    if (isStart) {
        _startedLayers.push_back(state.layer);
    }
    // Stored before the event is raised, so a listener that asks for LastStateEntered gets the new
    // state. There is one value for all layers together.
    _lastStateEntered = {state.name, state.layer};
    (isStart ? AnimatorStartedInState : AnimatorEnteredState).Raise({this, *_lastStateEntered, tag});
}

void AnimatorStateBroadcasterBehaviour::OnStateExited(const Engine::AnimatorState& state) {
    // Tag keeps its default None, whatever tag the state has. LastStateEntered is left alone and
    // still names the last state entered.
    AnimatorExitState.Raise({this, {state.name, state.layer}});
}

}  // namespace UiTrellon
