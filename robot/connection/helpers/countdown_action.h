#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace ZorvikRam::Helpers {

enum class TimeType { Realtime, TimeScaled, Min2FrameRealtime, Min2FrameTimeScaled };
ENUM_NAMES(TimeType, Realtime, TimeScaled, Min2FrameRealtime, Min2FrameTimeScaled);

// A restartable one-shot timer. `Realtime` and `TimeScaled` never fire for a time of 0 or less, which so means "off".
// A countdown ends with the timer, and with its host's object.
class CountdownAction {
public:
    static void Describe(Engine::Schema<CountdownAction>& schema);

    CountdownAction() = default;
    CountdownAction(TimeType type, float seconds, std::function<void()> action = {});

    // A copy has the time and the type, and is idle.
    CountdownAction(const CountdownAction& other) : CountdownAction(other._type, other._timeSeconds) {}
    CountdownAction& operator=(const CountdownAction& other);
    ~CountdownAction() { Stop(); }

    // Counts down from the full time. What is set afterwards applies from the next start.
    void Start();
    void Stop() { _countdown.Stop(); }

    float TimeSeconds() const { return _timeSeconds; }
    void SetTimeSeconds(float seconds) { _timeSeconds = seconds; }
    TimeType Type() const { return _type; }
    void SetType(TimeType type) { _type = type; }
    void SetAction(std::function<void()> action) { _action = std::move(action); }

    // The host of the countdown. Without one it runs on a shared object that outlives scene changes.
    void SetScope(Engine::Component* host) { _scope = host; }

private:
    float _timeSeconds = 1;
    TimeType _type = TimeType::Realtime;
    std::function<void()> _action;
    Engine::Ref<Engine::Component> _scope;
    Engine::RoutineHandle _countdown;
};

}  // namespace ZorvikRam::Helpers
