/*
 * Raises wired events from three sources: a delay, an animator's entry into a state and a looping
 * animator that completes a round. The delay is a routine started on the first frame, and it
 * raises its event once. The state component waits for reports from a broadcaster, while the loop
 * component polls its animator after each frame; these two can raise their events again and again.
 */
#include "app/uikit/animator_state_broadcaster.h"

// Components that raise their event when a time has passed or an animation has got somewhere.
namespace ZorvikVune {
namespace {

using Engine::Ref;
using Engine::Schema;

class InvokeEventOnStartAfterDelayBehaviour final : public Engine::Component {
public:
    static void Describe(Schema<InvokeEventOnStartAfterDelayBehaviour>& schema) {
        schema.Field("onStartEvent", &InvokeEventOnStartAfterDelayBehaviour::_onStartEvent)
            .Field("delay", &InvokeEventOnStartAfterDelayBehaviour::_delay);
    }

private:
    // The delay is counted from this component's first frame, not from its creation.
    void FirstFrame() override { StartRoutine(InvokeAfterDelay()); }

    Engine::Routine InvokeAfterDelay() {
        co_await Engine::Seconds(_delay);
        _onStartEvent.Invoke();
    }

    Engine::WiredEvent<> _onStartEvent;
    float _delay = 0;
};

class InvokeEventOnAnimatorStateEnteredBehaviour final : public Engine::Component {
public:
    static void Describe(Schema<InvokeEventOnAnimatorStateEnteredBehaviour>& schema) {
        using Self = InvokeEventOnAnimatorStateEnteredBehaviour;
        schema.Field("animatorStateBroadcaster", &Self::_animatorStateBroadcaster)
            .Field("targetStateName", &Self::_targetStateName)
            .Field("eventToInvoke", &Self::_eventToInvoke);
    }

private:
    // Puts the name to the broadcaster as soon as the data is read. A misspelt name would
    // otherwise just fail the comparison in WhenCreated each time, and the event would stay
    // silent.
    void WhenRead() const override {
        if (_animatorStateBroadcaster) {
            _animatorStateBroadcaster->RequireState(_targetStateName);
        }
    }

    void WhenCreated() override {
        // Takes entries only. The separate AnimatorStartedInState report, which
        // AnimatorStateBinderBehaviour also listens to, does not raise the event here.
        _animatorStateBroadcaster->AnimatorEnteredState.Subscribe(this, [this](const auto& args) {
            if (args.State.Name == _targetStateName) {
                _eventToInvoke.Invoke();
            }
        });
    }

    Ref<UiTrellon::AnimatorStateBroadcasterBehaviour> _animatorStateBroadcaster;
    Engine::DataName _targetStateName;
    Engine::WiredEvent<> _eventToInvoke;
};

// The app's films are looping animators. This reports each time that one comes round.
class InvokeEventOnVideoPlayerLoopPointReached final : public Engine::Component {
public:
    static void Describe(Schema<InvokeEventOnVideoPlayerLoopPointReached>& schema) {
        schema.Field("videoPlayer", &InvokeEventOnVideoPlayerLoopPointReached::_videoPlayer)
            .Field("onVideoPlayerFinished", &InvokeEventOnVideoPlayerLoopPointReached::_onVideoPlayerFinished);
    }

private:
    void AfterFrame() override {
        const int loops = Engine::FloorToInt(_videoPlayer->NormalizedTime());
        // The exchange stores the new count whether or not the event is raised. Going from 2.98 to
        // 3.02 raises it once; a restart from 3.4 to 0.1 raises nothing but lowers the count to 0,
        // so the next round is reported again. Several rounds within one frame, as from 1.9 to
        // 4.1, give a single event.
        if (loops > std::exchange(_loops, loops)) {
            _onVideoPlayerFinished.Invoke();
        }
    }

    Ref<Engine::Animator> _videoPlayer;
    Engine::WiredEvent<> _onVideoPlayerFinished;
    int _loops = 0;
};

}  // namespace

REGISTER_COMPONENT(InvokeEventOnStartAfterDelayBehaviour);
REGISTER_COMPONENT(InvokeEventOnAnimatorStateEnteredBehaviour);
REGISTER_COMPONENT(InvokeEventOnVideoPlayerLoopPointReached);

}  // namespace ZorvikVune
