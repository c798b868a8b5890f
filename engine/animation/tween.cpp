/*
 * Advances the tweens in the animation phase of each frame. The system owns them and handles hold
 * weak pointers, so a handle can tell that its tween is gone. Killed and finished tweens, and
 * those whose target has died, are dropped at the end of the pass.
 */
#include "engine/animation/tween.h"

#include "engine/scene/world.h"

namespace Engine {

struct RunningTween {
    void Advance() {
        elapsedSeconds += Time::Delta();
        const float playedSeconds = elapsedSeconds - options.delaySeconds;
        if (playedSeconds < 0) {
            return;
        }
        if (!std::exchange(started, true)) {
            options.started();
        }
        // The started handler may have killed the tween or destroyed its target.
        if (!IsRunning()) {
            return;
        }
        // A length of 0 completes at once, so nothing is divided by 0. With a delay of 1 and a
        // length of 2, 2 elapsed seconds give 0.5.
        const bool completed = playedSeconds >= options.seconds;
        const float progress = completed ? 1 : playedSeconds / options.seconds;
        apply(options.ease.Keys().empty() ? progress : options.ease.Evaluate(progress));
        // If `apply` has killed the tween, `ended` is already set and no completion is reported.
        if (completed && !std::exchange(ended, true)) {
            options.completed();
        }
    }

    bool IsRunning() const { return target && !ended; }

    Ref<Tracked> target;
    TweenOptions options;
    std::function<void(float)> apply;
    float elapsedSeconds = 0;
    bool started = false;
    bool ended = false;
};

namespace {

class TweenSystem final : public System {
public:
    void Add(std::shared_ptr<RunningTween> tween) { _tweens.push_back(std::move(tween)); }

    void Run(Phase phase) override {
        if (phase != Phase::Animation) {
            return;
        }
        // One that a handler starts begins in the next frame.
        for (size_t i = 0, count = _tweens.size(); i < count; ++i) {
            // A handler may add to the vector and move its storage, but the tween stays put behind
            // its pointer.
            RunningTween& tween = *_tweens[i];
            try {
                if (tween.IsRunning()) {
                    tween.Advance();
                }
            } catch (...) {
                tween.ended = true;
                Log::CaughtException(tween.target.Get());
            }
        }
        std::erase_if(_tweens, [](const auto& tween) { return !tween->IsRunning(); });
    }

private:
    std::vector<std::shared_ptr<RunningTween>> _tweens;
};

}  // namespace

bool TweenHandle::IsRunning() const {
    const auto tween = _tween.lock();
    return tween && tween->IsRunning();
}

void TweenHandle::Kill() const {
    if (const auto tween = _tween.lock()) {
        tween->ended = true;
    }
}

TweenHandle StartTween(Tracked& target, TweenOptions options, std::function<void(float)> apply) {
    const auto tween = std::make_shared<RunningTween>(RunningTween{target, std::move(options), std::move(apply)});
    Use<TweenSystem>().Add(tween);
    return TweenHandle(tween);
}

}  // namespace Engine
