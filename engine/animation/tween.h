#pragma once

#include <functional>
#include <memory>

#include "engine/core/callback.h"
#include "engine/core/curve.h"

namespace Engine {

struct RunningTween;

struct TweenOptions {
    float seconds = 0;
    float delaySeconds = 0;

    // From progress to progress, both 0 to 1. With no keys it is linear.
    Curve ease{};

    // Called when the delay is over, and after the end value is written.
    Callback<> started{};
    Callback<> completed{};
};

// A tween that has been started. A handle may outlive its tween, and dropping it stops nothing.
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::weak_ptr<RunningTween> tween) : _tween(std::move(tween)) {}

    bool IsRunning() const;

    // Leaves the value where it is, and reports no completion.
    void Kill() const;

private:
    std::weak_ptr<RunningTween> _tween;
};

// Calls `apply` each frame with the eased progress, last with that at 1. Time is scaled. It dies with its target.
TweenHandle StartTween(Tracked& target, TweenOptions options, std::function<void(float)> apply);

template <class T, class Setter>
TweenHandle StartTween(Tracked& target, T from, T to, TweenOptions options, Setter set) {
    return StartTween(target, std::move(options), [=](float t) { set(t == 1 ? to : LerpUnclamped(from, to, t)); });
}

}  // namespace Engine
