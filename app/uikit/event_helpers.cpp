// Components that raise a wired event when a state is entered, a scene comes or goes, or a delay runs out.

#include "app/uikit/animator_state_broadcaster.h"
#include "engine/scene/world.h"

namespace UiTrellon {
namespace {

using Engine::Routine;
using Engine::Schema;
using Engine::World;

// Raises its event a set time after being asked to; with no delay, inside the call.
class DelayedEventInvoker final : public Engine::Component {
public:
    static void Describe(Schema<DelayedEventInvoker>& schema) {
        schema.Field("secondsDelay", &DelayedEventInvoker::_secondsDelay)
            .Field("delayIsRealtime", &DelayedEventInvoker::_delayIsRealtime)
            .Field("event", &DelayedEventInvoker::_event)
            .Operation("InvokeEvent", &DelayedEventInvoker::InvokeEvent)
            .Operation("CancelEventInvoking", &DelayedEventInvoker::CancelEventInvoking);
    }

    // The handle is overwritten by each request, which is why cancelling reaches only the newest.
    // With no delay the event has already been raised by the time the handle is assigned.
    void InvokeEvent() { _delayedInvocation = StartRoutine(InvokeAfterDelay()); }

    // Only the latest request.
    void CancelEventInvoking() { _delayedInvocation.Stop(); }

private:
    Routine InvokeAfterDelay() {
        // Zero and negative delays skip the wait altogether; even a short wait would move the
        // event out of the call to InvokeEvent.
        if (_secondsDelay > 0) {
            const Engine::Wait delay = (_delayIsRealtime ? Engine::RealSeconds : Engine::Seconds)(_secondsDelay);
            co_await delay;
        }
        _event.Invoke();
    }

    float _secondsDelay = 0;
    bool _delayIsRealtime = true;
    Engine::WiredEvent<> _event;
    Engine::RoutineHandle _delayedInvocation;
};

class OnEnabledEvent final : public Engine::Component {
public:
    static void Describe(Schema<OnEnabledEvent>& schema) {
        schema.Field("onEnabled", &OnEnabledEvent::_onEnabled)
            .Field("onEnableDelaySeconds", &OnEnabledEvent::_onEnableDelaySeconds);
    }

private:
    void WhenEnabled() override { StartRoutine(InvokeAfterDelay()); }
    // Drops an event that is still waiting. With a delay of 2 seconds, disabling after 1.5 raises
    // nothing, and enabling again starts a full 2 seconds.
    void WhenDisabled() override { StopAllRoutines(); }

    Routine InvokeAfterDelay() {
        // Awaited even when the delay is 0, where DelayedEventInvoker would skip the wait.
        co_await Engine::Seconds(_onEnableDelaySeconds);
        _onEnabled.Invoke();
    }

    float _onEnableDelaySeconds = 0;
    Engine::WiredEvent<> _onEnabled;
};

class OnSceneLoadedEvent final : public Engine::Component {
public:
    static void Describe(Schema<OnSceneLoadedEvent>& schema) {
        schema.Field("sceneName", &OnSceneLoadedEvent::_sceneName)
            .Field("triggerOnAwakeIfLoaded", &OnSceneLoadedEvent::_triggerOnAwakeIfLoaded)
            .Field("onSceneLoaded", &OnSceneLoadedEvent::_onSceneLoaded);
    }

private:
    void WhenEnabled() override {
        World::Current().SceneLoaded.Subscribe(this, &OnSceneLoadedEvent::OnLoaded);
        // SceneLoaded tells only of loads from now on, so a scene that is already there has to be
        // looked for. This happens on every enabling, not just the first: disabling and enabling
        // the component while the scene is loaded raises the event again.
        if (_triggerOnAwakeIfLoaded && World::Current().FindScene(_sceneName)) {
            _onSceneLoaded.Invoke();
        }
    }

    // Pairs with the subscription in WhenEnabled; without it, each further enabling would add
    // another one and a single load would raise the event several times.
    void WhenDisabled() override { World::Current().SceneLoaded.UnsubscribeAll(this); }

    void OnLoaded(Engine::Scene& scene) {
        if (scene.Name() == _sceneName) {
            _onSceneLoaded.Invoke();
        }
    }

    std::string _sceneName;
    bool _triggerOnAwakeIfLoaded = true;
    Engine::WiredEvent<> _onSceneLoaded;
};

class OnSceneUnloadedEvent final : public Engine::Component {
public:
    static void Describe(Schema<OnSceneUnloadedEvent>& schema) {
        schema.Field("sceneName", &OnSceneUnloadedEvent::_sceneName)
            .Field("triggerOnAwakeIfNotLoaded", &OnSceneUnloadedEvent::_triggerOnAwakeIfNotLoaded)
            .Field("secondsDelay", &OnSceneUnloadedEvent::_secondsDelay)
            .Field("onSceneUnloaded", &OnSceneUnloadedEvent::_onSceneUnloaded);
    }

private:
    void WhenEnabled() override {
        World::Current().SceneUnloaded.Subscribe(this, &OnSceneUnloadedEvent::OnUnloaded);
        // The reverse of the check in OnSceneLoadedEvent: a scene that is absent counts as
        // unloaded, even if it was never loaded. This path does not use the delay. With
        // secondsDelay at 2, an absent scene raises the event at once, while a later unload raises
        // it after 2 seconds.
        if (_triggerOnAwakeIfNotLoaded && !World::Current().FindScene(_sceneName)) {
            _onSceneUnloaded.Invoke();
        }
    }

    void WhenDisabled() override { World::Current().SceneUnloaded.UnsubscribeAll(this); }

    void OnUnloaded(const std::string& sceneName) {
        if (sceneName == _sceneName) {
            StartRoutine(InvokeAfterDelay());
        }
    }

    Routine InvokeAfterDelay() {
        // With no delay the event is raised while SceneUnloaded is still being handled.
        if (_secondsDelay > 0) {
            co_await Engine::RealSeconds(_secondsDelay);
        }
        _onSceneUnloaded.Invoke();
    }

    std::string _sceneName;
    bool _triggerOnAwakeIfNotLoaded = true;
    float _secondsDelay = 0;
    Engine::WiredEvent<> _onSceneUnloaded;
};

// Chooses which of the broadcaster's two entry events count. Under OnlyStateEntry, the default,
// the state in which a layer starts is passed over the first time and counts when it is entered
// again.
enum class StartingStateOrStateEntry { OnlyStateEntry, OnlyStartingState, BothEntryAndStarting };
ENUM_NAMES(StartingStateOrStateEntry, OnlyStateEntry, OnlyStartingState, BothEntryAndStarting);

// Raises its event once a matching state has lasted for the delay, and for two frames at least.
class AbstractStateEnteredEvent : public Engine::Component {
public:
    static void Describe(Schema<AbstractStateEnteredEvent>& schema) {
        schema.Field("broadcaster", &AbstractStateEnteredEvent::_broadcaster)
            .Field("secondsDelay", &AbstractStateEnteredEvent::_secondsDelay)
            .Field("eventTrigger", &AbstractStateEnteredEvent::_eventTrigger)
            .Field("onStateEntered", &AbstractStateEnteredEvent::_onStateEntered);
    }

protected:
    const AnimatorStateBroadcasterBehaviour* Broadcaster() const { return _broadcaster.Get(); }

private:
    static constexpr int kMinFrames = 2;

    virtual bool Matches(const AnimatorStateEventArgs& args) const = 0;

    // The broadcaster begins to listen to its animator in FirstFrame. Subscribing already at
    // creation lets this component hear the start of a layer when the two are created together.
    void WhenCreated() override {
        // Each test rules out one value, so BothEntryAndStarting passes both. The broadcaster
        // raises just one of the two events for an entry, so no entry is considered twice.
        if (_eventTrigger != StartingStateOrStateEntry::OnlyStateEntry) {
            _broadcaster->AnimatorStartedInState.Subscribe(this, &AbstractStateEnteredEvent::Consider);
        }
        if (_eventTrigger != StartingStateOrStateEntry::OnlyStartingState) {
            _broadcaster->AnimatorEnteredState.Subscribe(this, &AbstractStateEnteredEvent::Consider);
        }
    }

    void Consider(const AnimatorStateEventArgs& args) {
        if (Matches(args)) {
            _invocation = StartRoutine(InvokeAfterDelay());
        } else {
            // An entry that does not match means the animator has moved on, so an event still
            // waiting is dropped. This is what makes the delay a time that the state has to last.
            _invocation.Stop();
        }
    }

    Routine InvokeAfterDelay() {
        // Read before the frames are awaited, so that they count towards the delay. If the delay
        // is 0.5 seconds and the two frames take 0.03, 0.47 remain.
        const double start = Engine::Time::RealNow();
        for (int frame = 0; frame < kMinFrames; ++frame) {
            co_await Engine::NextFrame();
        }
        const float rest = _secondsDelay - static_cast<float>(Engine::Time::RealNow() - start);
        // With no delay, or when the frames took longer than it, nothing remains and the event
        // follows right after the second frame.
        if (rest > 0) {
            co_await Engine::Seconds(rest);
        }
        _onStateEntered.Invoke();
    }

    Engine::Ref<AnimatorStateBroadcasterBehaviour> _broadcaster;
    float _secondsDelay = 0;
    StartingStateOrStateEntry _eventTrigger = StartingStateOrStateEntry::OnlyStateEntry;
    Engine::WiredEvent<> _onStateEntered;
    Engine::RoutineHandle _invocation;
};

class OnStateEnteredEvent final : public AbstractStateEnteredEvent {
public:
    static void Describe(Schema<OnStateEnteredEvent>& schema) {
        schema.Base<AbstractStateEnteredEvent>().Field("stateName", &OnStateEnteredEvent::_stateName);
    }

private:
    void WhenRead() const override {
        // The broadcaster may be unset when the data is read, and then the name is not checked
        // here.
        if (Broadcaster()) {
            Broadcaster()->RequireState(_stateName);
        }
    }

    // Compares the name alone, so a state with this name matches on whichever layer it is entered.
    bool Matches(const AnimatorStateEventArgs& args) const override { return args.State.Name == _stateName; }

    Engine::DataName _stateName;
};

class OnTransitionTagEnteredEvent final : public AbstractStateEnteredEvent {
public:
    static void Describe(Schema<OnTransitionTagEnteredEvent>& schema) {
        schema.Base<AbstractStateEnteredEvent>().Field("tag", &OnTransitionTagEnteredEvent::_tag);
    }

private:
    // The broadcaster turns missing and unknown tags into None, so with the default None this
    // matches every state that carries no other value of the enum.
    bool Matches(const AnimatorStateEventArgs& args) const override { return args.Tag == _tag; }

    StateTransitionTag _tag = StateTransitionTag::None;
};

}  // namespace

REGISTER_COMPONENT(DelayedEventInvoker);
REGISTER_COMPONENT(OnEnabledEvent);
REGISTER_COMPONENT(OnSceneLoadedEvent);
REGISTER_COMPONENT(OnSceneUnloadedEvent);
REGISTER_COMPONENT(OnStateEnteredEvent);
REGISTER_COMPONENT(OnTransitionTagEnteredEvent);

}  // namespace UiTrellon
