/*
 * Adds small behaviours to toggles, page views and buttons. Two of the components subscribe to
 * their control on the first frame and act on its events: one runs a slide as a routine, the other
 * posts a sound. The third waits for data to call its operations and passes them on to a page
 * view.
 */
#include "engine/audio/audio.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/toggle.h"

// Components that add a little to one of the engine's controls.
namespace ZorvikVune {
namespace {

using Engine::Ref;
using Engine::Schema;

// Slides a knob along a curve, from progress to local x, when a toggle changes.
class OnToggleValueChangedXPositionAnimaionBehaviour final : public Engine::Component {
public:
    static void Describe(Schema<OnToggleValueChangedXPositionAnimaionBehaviour>& schema) {
        schema.Field("tansformToAnimate", &Self::_tansformToAnimate)
            .Field("toggle", &Self::_toggle)
            .Field("animationTime", &Self::_animationTime)
            .Field("animationCurve", &Self::_animationCurve);
    }

private:
    using Self = OnToggleValueChangedXPositionAnimaionBehaviour;

    void FirstFrame() override {
        // Places the knob for the toggle's present state without a slide, so the screen does not
        // open with the knob moving.
        Evaluate(_toggle->IsOn() ? 1 : 0);
        _toggle->ValueChanged.Subscribe(this, [this](bool on) {
            // A quick second tap can come during a slide. Without the stop two routines would set
            // x in the same frames and pull the knob both ways.
            _slide.Stop();
            _slide = StartRoutine(Slide(on));
        });
    }

    // Runs the curve forward for on and backward for off, so one curve serves both ways.
    Engine::Routine Slide(bool on) {
        for (float elapsed = 0; elapsed <= _animationTime;) {
            co_await Engine::NextFrame();
            elapsed += Engine::Time::Delta();
            // The clamp makes the slide land exactly on its end. With a time of 0.3 and frames of
            // 0.2 seconds, progress is 0.67, then 0.4 / 0.3 is cut to 1 and the loop ends.
            const float progress = Engine::Clamp01(elapsed / _animationTime);
            Evaluate(on ? progress : 1 - progress);
        }
    }

    // Progress 0 is the off place and 1 the on place. The curve's value is used directly as local
    // x, not as a share of a distance, so the curve must hold real positions. The y that the knob
    // has is kept.
    void Evaluate(float progress) {
        Engine::Vec3 position = _tansformToAnimate->LocalPosition();
        position.x = _animationCurve.Evaluate(progress);
        _tansformToAnimate->SetLocalPosition2D({position.x, position.y});
        Engine::Log::Info("THINGS({:.1f}, {:.1f}, {:.1f})", position.x, position.y, position.z);
    }

    Ref<Engine::Object> _tansformToAnimate;
    Ref<Engine::Toggle> _toggle;
    float _animationTime = 0.3f;
    Engine::Curve _animationCurve;
    // The running slide, kept so that the next change can stop it.
    Engine::RoutineHandle _slide;
};

// Lets data switch the snapping of a page view on and off. The view's own setting is a "prevent"
// flag, so the two operations pass the opposite of what their names say: disabling passes true.
class ScrollViewSnapControllerBehaviour final : public Engine::Component {
public:
    static void Describe(Schema<ScrollViewSnapControllerBehaviour>& schema) {
        schema.Field("horizontalScrollSnap", &ScrollViewSnapControllerBehaviour::_horizontalScrollSnap)
            .Operation("DisableScrollViewSnapping", &ScrollViewSnapControllerBehaviour::DisableScrollViewSnapping)
            .Operation("EnableScrollViewSnapping", &ScrollViewSnapControllerBehaviour::EnableScrollViewSnapping);
    }

    void DisableScrollViewSnapping() { _horizontalScrollSnap->SetPreventSnapping(true); }
    void EnableScrollViewSnapping() { _horizontalScrollSnap->SetPreventSnapping(false); }

private:
    Ref<Engine::PageView> _horizontalScrollSnap;
};

// Plays a sound, beside the button's own, when the button on its object is clicked.
class ButtonClick final : public Engine::Component {
public:
    static void Describe(Schema<ButtonClick>& schema) { schema.Field("sound", &ButtonClick::_sound); }

private:
    void FirstFrame() override {
        // The button must be on the same object. The sound is posted with that object as its
        // source, and the button's other click handlers are not touched.
        Owner().Require<Engine::Button>().Clicked.Subscribe(this, [this] { PostSound(_sound, Owner()); });
    }

    Engine::SoundEvent _sound;
};

}  // namespace

REGISTER_COMPONENT(OnToggleValueChangedXPositionAnimaionBehaviour);
REGISTER_COMPONENT(ScrollViewSnapControllerBehaviour);
REGISTER_COMPONENT(ButtonClick);

}  // namespace ZorvikVune
