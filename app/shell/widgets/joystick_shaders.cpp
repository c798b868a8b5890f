/*
 * Turns the primary touch on a joystick into float parameters of a material, and passes its start
 * and end on as events wired in data. A shared base subscribes to the touch handler on enable and
 * unsubscribes on disable, and its virtual handlers are where the two concrete views add their
 * drawing. One view writes a puck offset at each move and tweens it to zero after release, with a
 * separate radius tween run by operations. The other writes only the horizontal start of the
 * touch. Overrides of the start and end handlers call the base version, since that is what raises
 * the wired events.
 */
#include "engine/animation/tween.h"
#include "engine/render/material.h"
#include "engine/render/screen.h"
#include "engine/ui/rect.h"
#include "robot/connection/touch/rect_touch_handler.h"

// Components that draw a joystick by giving its touches to a material.
namespace ZorvikVune {
namespace {

using Engine::Schema;
using Engine::Vec2;
using ZorvikRam::TouchSupport::RectTouch;
using ZorvikRam::TouchSupport::RectTouchHandler;

// Follows the primary touch while it is enabled, and tells data of its start and end.
class AbstractJoystickView : public Engine::Component {
public:
    static void Describe(Schema<AbstractJoystickView>& schema) {
        schema.Field("touch", &AbstractJoystickView::_touch)
            .Field("material", &AbstractJoystickView::_material)
            .Field("onTouchStart", &AbstractJoystickView::_onTouchStart)
            .Field("onTouchEnd", &AbstractJoystickView::_onTouchEnd);
    }

protected:
    virtual void OnTouchStarted(const RectTouch& /*touch*/) { _onTouchStart.Invoke(); }
    virtual void OnTouchMoved(const RectTouch& /*touch*/) {}
    virtual void OnTouchEnded(const RectTouch& /*touch*/) { _onTouchEnd.Invoke(); }

    void WhenEnabled() override {
        // The handlers are virtual, so these base pointers reach the overrides and a subclass
        // needs no subscription of its own.
        _touch->PrimaryTouchStarted.Subscribe(this, &AbstractJoystickView::OnTouchStarted);
        _touch->PrimaryTouchMoved.Subscribe(this, &AbstractJoystickView::OnTouchMoved);
        _touch->PrimaryTouchEnded.Subscribe(this, &AbstractJoystickView::OnTouchEnded);
    }

    void WhenDisabled() override {
        if (_touch) {
            _touch->PrimaryTouchStarted.UnsubscribeAll(this);
            _touch->PrimaryTouchMoved.UnsubscribeAll(this);
            _touch->PrimaryTouchEnded.UnsubscribeAll(this);
        }
    }

    void SetParameter(std::string_view name, float value) { _material.SetFloat(name, value); }
    Vec2 LocalPositionOf(const RectTouch& touch) const { return Owner().WorldToLocal(touch.WorldPosition()); }

private:
    Engine::Ref<RectTouchHandler> _touch;
    Engine::Material _material;
    Engine::WiredEvent<> _onTouchStart;
    Engine::WiredEvent<> _onTouchEnd;
};

// A blob that follows the finger and glides back to the centre.
class JoystickShaderManager final : public AbstractJoystickView {
public:
    static void Describe(Schema<JoystickShaderManager>& schema) {
        schema.Base<AbstractJoystickView>()
            .Field("blobArea", &JoystickShaderManager::_blobArea)
            .Field("blobRadius", &JoystickShaderManager::_blobRadius)
            .Field("lerpSeconds", &JoystickShaderManager::_lerpSeconds)
            .Field("lerpCurve", &JoystickShaderManager::_lerpCurve)
            .Operation("AnimateBlobIn", &JoystickShaderManager::AnimateBlobIn)
            .Operation("AnimateBlobOut", &JoystickShaderManager::AnimateBlobOut);
    }

    // Starts from 0 and not from the radius shown at the moment, even when it cuts short an
    // AnimateBlobOut.
    void AnimateBlobIn() { AnimateRadius(0, _blobRadius); }
    void AnimateBlobOut() { AnimateRadius(_blobRadius, 0); }

private:
    void WhenEnabled() override {
        // The base call makes the subscriptions; without it no touch would reach this view.
        AbstractJoystickView::WhenEnabled();
        SetParameter("_Radius", _blobRadius);
        SetPuck(Vec2(0));  // The material outlives a screen that was left in mid-touch.
    }

    void OnTouchStarted(const RectTouch& touch) override {
        AbstractJoystickView::OnTouchStarted(touch);
        // A start counts as a move too, so the puck is under the finger at once and a glide left
        // from the last touch ends.
        OnTouchMoved(touch);
    }

    void OnTouchMoved(const RectTouch& touch) override {
        // A glide still running would go on writing the same two parameters and pull the puck away
        // from the finger.
        _glide.Kill();
        SetPuck(PuckOffset(touch));
    }

    void OnTouchEnded(const RectTouch& touch) override {
        AbstractJoystickView::OnTouchEnded(touch);
        // With an inactive owner no glide starts and the puck stays where the last move put it,
        // until WhenEnabled centres it.
        if (Owner().IsActive()) {
            _glide = StartTween(*this, PuckOffset(touch), Vec2(0), Timing(), [this](Vec2 offset) { SetPuck(offset); });
        }
    }

    void AnimateRadius(float from, float to) {
        if (Owner().IsActive()) {
            // Both radius operations share this handle, so an AnimateBlobOut in the middle of an
            // AnimateBlobIn does not leave two tweens writing _Radius.
            _growth.Kill();
            _growth = StartTween(*this, from, to, Timing(), [this](float radius) { SetParameter("_Radius", radius); });
        }
    }

    void SetPuck(Vec2 offset) {
        SetParameter("_PuckFloatX", offset.x);
        SetParameter("_PuckFloatY", offset.y);
    }

    // Both axes are divided by the height, which keeps their scale equal, and the sign is turned:
    // with a height of 200, a finger at (50, -100) gives (-0.25, 0.5). The height must not be
    // zero.
    Vec2 PuckOffset(const RectTouch& touch) const { return -LocalPositionOf(touch) / _blobArea->Height(); }
    Engine::TweenOptions Timing() const { return {.seconds = _lerpSeconds, .ease = _lerpCurve}; }

    // Its height is the shader's unit of length.
    Engine::Ref<Engine::Rect> _blobArea;
    float _blobRadius = 0;
    float _lerpSeconds = 0;
    Engine::Curve _lerpCurve;
    Engine::TweenHandle _glide;
    Engine::TweenHandle _growth;
};

// Tells its material where, across the screen, a touch began.
class VuneJoystickUI final : public AbstractJoystickView {
    void OnTouchStarted(const RectTouch& touch) override {
        AbstractJoystickView::OnTouchStarted(touch);
        Engine::Log::Info("Touch started");
        // Measured from the owner's origin and not from the screen's edge: with a screen width of
        // 1000, a touch 250 to the left of the origin gives -0.25. The y value is divided by the
        // width as well, but it goes only to the log.
        const Vec2 start = LocalPositionOf(touch) / Engine::kScreenWidth;
        SetParameter("_StartX", start.x);
        Engine::Log::Info("Starting at position x: {}, y: {}", start.x, start.y);
    }

    void OnTouchEnded(const RectTouch& touch) override {
        Engine::Log::Info("Touch ended");
        AbstractJoystickView::OnTouchEnded(touch);
    }
};

}  // namespace

REGISTER_COMPONENT(JoystickShaderManager);
REGISTER_COMPONENT(VuneJoystickUI);

}  // namespace ZorvikVune
