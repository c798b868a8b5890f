/*
 * Feeds the kick screen's graphics and animator from the swipe recorder, the command sender and
 * the touch handler. While the finger moves, the line follows the recorded points and the spin
 * previews the heading and speed that the swipe would give. After the swipe, the roll commands
 * drive the spin until one of speed 0 ends it. The ball itself is drawn flat, with the turning
 * left to its material.
 */
#include "app/drivemodes/kick/futbol_drive_command_sender.h"
#include "engine/animation/animator.h"
#include "engine/render/painter.h"
#include "engine/ui/graphic.h"

// What the kick screen shows of a swipe and of the ball.
namespace DriveModes::Futbol {

using ZorvikRam::ToyInteraction::RollCommandEventArgs;

// Draws the latest swipe. Its object has the same origin as the kick area.
class DrawLineFromCoordinatesBehaviour final : public Engine::Graphic {
public:
    static void Describe(Engine::Schema<DrawLineFromCoordinatesBehaviour>& schema) {
        schema.Base<Graphic>()
            .Field("coordinateListRecorder", &DrawLineFromCoordinatesBehaviour::_coordinateListRecorder)
            .Field("width", &DrawLineFromCoordinatesBehaviour::_width);
    }

    void Draw(Engine::Painter& painter, const Engine::Box&) override {
        // A new touch starts with a single point, so the former line vanishes as soon as the
        // finger lands.
        if (_points.size() > 1) {
            painter.DrawPolyline(_points, _width, GetColor());
        }
    }

private:
    void FirstFrame() override {
        // The points are copied because the event only refers to the recorder's own list, which
        // the next touch clears.
        _coordinateListRecorder->CoordinateListUpdated.Subscribe(
            this, [this](const CoordinateListEventArgs& swipe) { _points = swipe.CoordinateList; });
    }

    // Without this the old swipe would show again when the object is next enabled.
    void WhenDisabled() override { _points.clear(); }

    Engine::Ref<RecordCoordinateListBehaviour> _coordinateListRecorder;
    float _width = 16;
    std::vector<Engine::Vec2> _points;
};

// Spins an object, in three dimensions, the way the robot is rolling.
class RotateTransformFromDriveCommandsBehaviour final : public Engine::Component {
public:
    using Self = RotateTransformFromDriveCommandsBehaviour;

    static void Describe(Engine::Schema<Self>& schema) {
        schema.Field("rollCommandSender", &Self::_rollCommandSender)
            .Field("coordinateListRecorder", &Self::_coordinateListRecorder)
            .Field("transform", &Self::_transform)
            .Field("speedToRotationAngleConversion", &Self::_speedToRotationAngleConversion);
    }

private:
    void WhenCreated() override {
        _coordinateListRecorder->CoordinateListUpdated.Subscribe(this, &Self::HandleSwipeUpdated);
        _coordinateListRecorder->CoordinateListCompleted.Subscribe(this, &Self::HandleSwipeCompleted);
        _rollCommandSender->RollCommandSent.Subscribe(this, &Self::HandleRollCommand);
    }

    void EachFrame() override {
        if (_speed > 0) {
            const float degrees = _speed * _speedToRotationAngleConversion * Engine::Time::Delta();
            // The axis is at right angles to the heading: for 0, which is up, it is (1, 0, 0), and
            // for 90, which is right, it is (0, -1, 0).
            const Engine::Vec3 axis(Engine::Rotated({1, 0}, -_heading), 0);
            // The new turn is multiplied on the left, so it is about the screen's axes and not
            // about those of the object, which have already turned. Normalizing keeps rounding
            // errors from building up over the frames.
            _transform->SetRotation(glm::normalize(Engine::AngleAxis(degrees, axis) * _transform->Rotation()));
        }
    }

    void HandleSwipeUpdated(const CoordinateListEventArgs& swipe) {
        // A single point has no direction. The reset also makes the commands of a kick still
        // running go unheeded, so they cannot disturb the preview of the next swipe.
        if (swipe.CoordinateList.size() == 1) {
            Reset();
        } else {
            _heading = InitialHeadingOf(swipe.CoordinateList);
            _speed = _rollCommandSender->InitialKickSpeed(swipe);
        }
    }

    // The sender waits a frame before its first command, so it does not matter which of the two
    // hears of the completed swipe first.
    void HandleSwipeCompleted(const CoordinateListEventArgs& swipe) {
        _heading = InitialHeadingOf(swipe.CoordinateList);
        _rotationAxisInitialized = true;
    }

    // Only the changes of the commands' heading count, as it has been through the heading modifiers.
    void HandleRollCommand(const RollCommandEventArgs& command) {
        if (_lastBotHeading) {
            _speed = command.Speed;
            // After a swipe at 30, commands of 200 and 210 give 30 and then 40. Wrapping does no
            // harm: from 359 to 1 the change is -358, which points the same way as 2.
            _heading += command.Heading - std::exchange(*_lastBotHeading, command.Heading);
            if (_speed == 0) {
                Reset();
            }
        } else if (_rotationAxisInitialized) {
            // The first command after a swipe only sets the reference; the speed stays that of the
            // preview until the second.
            _lastBotHeading = command.Heading;
        }
    }

    // The heading may keep its old value, since nothing turns at speed 0 and the next swipe sets
    // it afresh.
    void Reset() {
        _rotationAxisInitialized = false;
        _lastBotHeading.reset();
        _speed = 0;
    }

    Engine::Ref<FutbolDriveCommandSenderBehaviour> _rollCommandSender;
    Engine::Ref<RecordCoordinateListBehaviour> _coordinateListRecorder;
    Engine::Ref<Engine::Object> _transform;
    float _speedToRotationAngleConversion = 0;

    // On the screen; the axis lies across it.
    float _heading = 0;
    float _speed = 0;
    // True from the end of a swipe until the reset. Before that there is no screen heading to
    // which the commands' changes could be added.
    bool _rotationAxisInitialized = false;
    // The heading of the latest command, as sent; empty until the first command after a swipe.
    std::optional<float> _lastBotHeading;
};

// A ball that stays round however it spins: its material is told the axes of the object `spin`.
class SpinningBall final : public Engine::Graphic {
public:
    static void Describe(Engine::Schema<SpinningBall>& schema) {
        schema.Base<Graphic>().Field("material", &SpinningBall::_material).Field("spin", &SpinningBall::_spin);
    }

    void Draw(Engine::Painter& painter, const Engine::Box& box) override {
        // The axes are sent at each draw, as the object may have turned since. The fourth
        // component is 0, as is usual for a direction.
        _material.SetVector("_Right", {_spin->Right(), 0});
        _material.SetVector("_Up", {_spin->Up(), 0});
        _material.SetVector("_Forward", {_spin->Forward(), 0});
        painter.DrawMaterial(_material, box, GetColor());
    }

private:
    Engine::Material _material;
    Engine::Ref<Engine::Object> _spin;
};

// Holds an animator's "ballIsTrapped" from a trap until the finger lifts.
class SetBallIsTrappedAnimatorBoolOnBallTrappedAndReleasedBehaviour final : public Engine::Component {
public:
    using Self = SetBallIsTrappedAnimatorBoolOnBallTrappedAndReleasedBehaviour;

    static void Describe(Engine::Schema<Self>& schema) {
        schema.Field("animator", &Self::_animator)
            .Field("futbolDriveCommandSender", &Self::_futbolDriveCommandSender)
            .Field("touchHandler", &Self::_touchHandler);
    }

private:
    void WhenCreated() override {
        _futbolDriveCommandSender->BallIsTrapped.Subscribe(this, &Self::HandleTrapped);
        _touchHandler->PrimaryTouchEnded.Subscribe(this, &Self::Release);
    }

    void HandleTrapped(bool isTrapped) {
        _animator->SetBool("ballIsTrapped", isTrapped);
        // A tap can be over before the trap's delay is. The end of the touch has then passed
        // already and will not clear the flag, so a release is scheduled here.
        if (isTrapped && !_touchHandler->PrimaryTouch()) {
            CallLater(0, &Self::Release);
        }
    }

    void Release() { _animator->SetBoolFalse("ballIsTrapped"); }

    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<FutbolDriveCommandSenderBehaviour> _futbolDriveCommandSender;
    Engine::Ref<ZorvikRam::TouchSupport::RectTouchHandler> _touchHandler;
};

REGISTER_COMPONENT(DrawLineFromCoordinatesBehaviour);
REGISTER_COMPONENT(RotateTransformFromDriveCommandsBehaviour);
REGISTER_COMPONENT(SpinningBall);
REGISTER_COMPONENT(SetBallIsTrappedAnimatorBoolOnBallTrappedAndReleasedBehaviour);

}  // namespace DriveModes::Futbol
