/*
 * Runs each countdown as a routine on a host component, either the one set as scope or a shared
 * one made on demand. Start cancels the running countdown, finds the host and hands the routine
 * its own copies of the type, time and action.
 */
#include "robot/connection/helpers/countdown_action.h"

#include "engine/scene/world.h"
#include "robot/connection/helpers/instance_slot.h"
#include "robot/connection/helpers/wait_min_frames.h"

namespace ZorvikRam::Helpers {
namespace {

constexpr int kMinFrames = 2;

// The host of the countdowns that were given none.
class CountdownActionBehaviour final : public Engine::Component {
    // GetOrCreate returns what is in the slot, so the new component has to put itself there.
    void WhenCreated() override { InstanceSlot<CountdownActionBehaviour>::Register(*this); }
};

Engine::Routine CountDown(TimeType type, float seconds, std::function<void()> action) {
    if (type == TimeType::Min2FrameRealtime || type == TimeType::Min2FrameTimeScaled) {
        // The minimum-frame types fire even for a time of 0, after two frames.
        co_await WaitMinFrames(seconds, kMinFrames, type == TimeType::Min2FrameRealtime);
    } else if (seconds > 0) {
        co_await (type == TimeType::Realtime ? Engine::RealSeconds(seconds) : Engine::Seconds(seconds));
    } else {
        // Leaves before the action is reached, which is what makes a time of 0 mean "off" here.
        co_return;
    }
    if (action) {
        action();
    }
}

}  // namespace

void CountdownAction::Describe(Engine::Schema<CountdownAction>& schema) {
    schema.Field("timeSeconds", &CountdownAction::_timeSeconds).Field("type", &CountdownAction::_type);
}

CountdownAction::CountdownAction(TimeType type, float seconds, std::function<void()> action)
    : _timeSeconds(seconds), _type(type), _action(std::move(action)) {}

// The target keeps its own action and host, and a countdown already running on it goes on with the
// old time.
CountdownAction& CountdownAction::operator=(const CountdownAction& other) {
    _timeSeconds = other._timeSeconds;
    _type = other._type;
    return *this;
}

void CountdownAction::Start() {
    Stop();
    Engine::Ref<Engine::Component> host = _scope;
    if (!host) {
        host = InstanceSlot<CountdownActionBehaviour>::GetOrCreate("CountdownActionCR");
    }
    // There is no shared host once the app is shutting down, and then nothing starts.
    if (host) {
        _countdown = host->StartRoutine(CountDown(_type, _timeSeconds, _action));
    }
}

}  // namespace ZorvikRam::Helpers
