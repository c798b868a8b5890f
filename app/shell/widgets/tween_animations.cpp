/*
 * Tweens one value of an object, its group alpha, local position or local scale, to or from a
 * value set in data, and raises events as the tween starts and completes. The template holds the
 * settings and the running of the tween, and the derived classes supply only a getter and a
 * setter. Animate is called on the first frame if the data asks for it, or as an operation, and
 * keeps the handle that StopAnimation kills.
 */
#include "engine/animation/tween.h"
#include "engine/ui/canvas.h"

// One-shot animations of one value of their object.
namespace ZorvikVune {
namespace {

using Engine::Schema;
using Engine::Vec3;

// T has to support addition and construction from 0, besides being a type that StartTween can
// blend.
template <class T>
class AbstractTweenAnimation : public Engine::Component {
public:
    static void Describe(Schema<AbstractTweenAnimation>& schema) {
        schema.Field("endValue", &AbstractTweenAnimation::_endValue)
            .Field("animateOnStart", &AbstractTweenAnimation::_animateOnStart)
            .Field("duration", &AbstractTweenAnimation::_duration)
            .Field("delay", &AbstractTweenAnimation::_delay)
            .Field("ease", &AbstractTweenAnimation::_ease)
            .Field("fromEndValue", &AbstractTweenAnimation::_fromEndValue)
            .Field("isRelative", &AbstractTweenAnimation::_isRelative)
            .Field("onAnimationStart", &AbstractTweenAnimation::OnAnimationStart)
            .Field("onAnimationComplete", &AbstractTweenAnimation::OnAnimationComplete)
            .Operation("Animate", &AbstractTweenAnimation::Animate)
            .Operation("StopAnimation", &AbstractTweenAnimation::StopAnimation);
    }

    // An earlier tween of the value runs on.
    void Animate() {
        // Read at the call and not when the delay ends. A relative animation that is called again
        // in mid-run therefore adds its end value to the halfway value.
        T from = Get();
        // With a present value of 100 and an end value of 30, this gives 100 to 30, or 100 to 130
        // when relative. From the end value the pair is swapped: 30 to 100, or 130 to 100.
        T to = _isRelative ? from + _endValue : _endValue;
        if (_fromEndValue) {
            std::swap(from, to);
            // Without this the object would show its present value during the delay and then jump.
            Set(from);
        }
        Engine::TweenOptions options{.seconds = _duration, .delaySeconds = _delay, .ease = _ease};
        options.started = {this, [this] { OnAnimationStart.Invoke(); }};
        options.completed = {this, [this] { OnAnimationComplete.Invoke(); }};
        _tweener = Engine::StartTween(*this, from, to, std::move(options), [this](T value) { Set(value); });
    }

    // Reaches only the tween of the latest Animate, whose handle has replaced the earlier ones.
    void StopAnimation() { _tweener.Kill(); }

    Engine::WiredEvent<> OnAnimationStart;
    Engine::WiredEvent<> OnAnimationComplete;

private:
    virtual T Get() const = 0;
    virtual void Set(T value) = 0;

    void FirstFrame() override {
        if (_animateOnStart) {
            Animate();
        }
    }

    T _endValue{0};
    bool _animateOnStart = false;
    float _duration = 0;
    float _delay = 0;
    Engine::Curve _ease;

    // Plays from the end value back to the present one.
    bool _fromEndValue = false;
    bool _isRelative = false;
    Engine::TweenHandle _tweener;
};

class TweenCanvasGroupAlphaAnimation final : public AbstractTweenAnimation<float> {
    float Get() const override { return Owner().Require<Engine::Group>().Alpha(); }
    void Set(float alpha) override { Owner().Require<Engine::Group>().SetAlpha(alpha); }
};

// Works in the parent's space, so a parent that moves carries the animation along.
class TweenMoveAnimation final : public AbstractTweenAnimation<Vec3> {
    Vec3 Get() const override { return Owner().LocalPosition(); }
    void Set(Vec3 position) override { Owner().SetLocalPosition(position); }
};

// A relative end value is added and not multiplied: a scale of 2 with an end value of 0.5 goes to
// 2.5.
class TweenScaleAnimation final : public AbstractTweenAnimation<Vec3> {
    Vec3 Get() const override { return Owner().LocalScale(); }
    void Set(Vec3 scale) override { Owner().SetLocalScale(scale); }
};

}  // namespace

REGISTER_COMPONENT(TweenCanvasGroupAlphaAnimation);
REGISTER_COMPONENT(TweenMoveAnimation);
REGISTER_COMPONENT(TweenScaleAnimation);

}  // namespace ZorvikVune
