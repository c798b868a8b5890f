/*
 * Sets bools and triggers on animators after delays, in two sequences that data fills in. A run
 * gives each entry its own routine and watches the animator of the last one, whose next state
 * raises that sequence's completion event. Both sequences share the one watch, so a run that has
 * entries takes it over from a sequence still under way.
 */
#include "app/uikit/animator_state_broadcaster.h"

namespace ZorvikVune {
namespace {

enum class UiFlowAnimatorParameterType { Bool, Trigger };
ENUM_NAMES(UiFlowAnimatorParameterType, Bool, Trigger);

struct UiFlowAnimatorParameters {
    static void Describe(Engine::Schema<UiFlowAnimatorParameters>& schema) {
        schema.Field("animatorBroadcaster", &UiFlowAnimatorParameters::animatorBroadcaster)
            .Field("paramterType", &UiFlowAnimatorParameters::paramterType)
            .Field("parameterName", &UiFlowAnimatorParameters::parameterName)
            .Field("parameterBoolValue", &UiFlowAnimatorParameters::parameterBoolValue)
            .Field("delay", &UiFlowAnimatorParameters::delay);
    }

    Engine::Ref<UiTrellon::AnimatorStateBroadcasterBehaviour> animatorBroadcaster;
    UiFlowAnimatorParameterType paramterType = UiFlowAnimatorParameterType::Bool;
    Engine::DataName parameterName;
    // Read for a Bool only; a Trigger has no value to set.
    bool parameterBoolValue = false;
    // Seconds from the start of the sequence, not from the entry before.
    float delay = 0;
};

// Plays timed changes of parameters. A sequence is complete when the animator of its last entry next enters a state.
class UiFlowAnimatorSequencer final : public Engine::Component {
public:
    static void Describe(Engine::Schema<UiFlowAnimatorSequencer>& schema) {
        schema.Field("autoStart", &Self::_autoStart)
            .Field("startSequence", &Self::_startSequence)
            .Field("endSequence", &Self::_endSequence)
            .Field("startSequenceComplete", &Self::_startSequenceComplete)
            .Field("endSequenceComplete", &Self::_endSequenceComplete)
            .Operation("RunStartSequence", &Self::RunStartSequence)
            .Operation("RunEndSequence", &Self::RunEndSequence);
    }

    void RunStartSequence() { Run(_startSequence, _startSequenceComplete); }
    void RunEndSequence() { Run(_endSequence, _endSequenceComplete); }

private:
    using Self = UiFlowAnimatorSequencer;
    using Sequence = std::vector<UiFlowAnimatorParameters>;

    // Tells the broadcasters which parameters both sequences will set. An entry without a
    // broadcaster is passed over.
    void WhenRead() const override {
        for (const Sequence* sequence : {&_startSequence, &_endSequence}) {
            for (const UiFlowAnimatorParameters& entry : *sequence) {
                if (entry.animatorBroadcaster) {
                    entry.animatorBroadcaster->RequireParameter(entry.parameterName);
                }
            }
        }
    }

    void FirstFrame() override {
        if (_autoStart) {
            RunStartSequence();
        }
    }

    void Run(const Sequence& sequence, const Engine::WiredEvent<>& completeEvent) {
        // With no entry there is no animator to wait for, so the sequence completes within the
        // call.
        if (sequence.empty()) {
            completeEvent.Invoke();
            return;
        }
        StopWatching();
        _watched = sequence.back().animatorBroadcaster;
        // Subscribed before the entries start, so that no state they bring about is missed.
        _watched->AnimatorEnteredState.Subscribe(this, &Self::Complete);
        _completeEvent = &completeEvent;
        // The entries run side by side: with delays of 0.5 and 0.2, the second is applied 0.3
        // seconds before the first.
        for (const UiFlowAnimatorParameters& entry : sequence) {
            StartRoutine(Apply(entry));
        }
    }

    // Takes the entry by value, so that the routine has its own copy across the wait.
    static Engine::Routine Apply(UiFlowAnimatorParameters entry) {
        co_await Engine::Seconds(entry.delay);
        if (entry.paramterType == UiFlowAnimatorParameterType::Bool) {
            entry.animatorBroadcaster->SetBool(entry.parameterName, entry.parameterBoolValue);
        } else {
            entry.animatorBroadcaster->SetTrigger(entry.parameterName);
        }
    }

    void Complete() {
        // Comes before the event, because a handler may start another sequence, and stopping
        // afterwards would end the watch just set up for it.
        StopWatching();
        _completeEvent->Invoke();
    }

    void StopWatching() {
        if (const auto watched = std::exchange(_watched, nullptr)) {
            watched->AnimatorEnteredState.UnsubscribeAll(this);
        }
    }

    bool _autoStart = false;
    Sequence _startSequence;
    Sequence _endSequence;
    Engine::WiredEvent<> _startSequenceComplete;
    Engine::WiredEvent<> _endSequenceComplete;
    Engine::Ref<UiTrellon::AnimatorStateBroadcasterBehaviour> _watched;
    // One of the two events above; null until a run that has entries.
    const Engine::WiredEvent<>* _completeEvent = nullptr;
};

}  // namespace

REGISTER_COMPONENT(UiFlowAnimatorSequencer);

}  // namespace ZorvikVune
