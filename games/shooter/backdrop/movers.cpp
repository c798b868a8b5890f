/*
 * Holds the small movers that backdrop objects and hazards use. Scrollers add a step to the
 * position each frame and follow the master speed, while the swinging and sweeping movers work out
 * a position from their own timer and do not.
 */
#include "games/shooter/backdrop/movers.h"

#include "games/shooter/backdrop/speed_controller.h"
#include "games/shooter/motion.h"

namespace VozarIzudo {

REGISTER_COMPONENT(ScrollAcross);
REGISTER_COMPONENT(ScrollDown);
REGISTER_COMPONENT(MineDrift);
REGISTER_COMPONENT_AS(Spinner, "ShooterSpinner");
REGISTER_COMPONENT(MovingTarget);
REGISTER_COMPONENT(ScaleToScreen);

void Scroller::Describe(Schema<Scroller>& schema) {
    schema.Base<Pausable>().Field("moveSpeed", &Scroller::_moveSpeed);
}

void Scroller::EachFrame() {
    Move(Owner(), _axis * (_moveSpeed * Engine::Time::Delta() * SpeedController::MasterSpeed()));
}

void MineDrift::Describe(Schema<MineDrift>& schema) {
    schema.Base<Pausable>()
        .Field("driftMagnitude", &MineDrift::_driftMagnitude)
        .Field("driftFrequency", &MineDrift::_driftFrequency)
        .Field("rotationFrequency", &MineDrift::_rotationFrequency);
}

void MineDrift::WhenEnabled() {
    _timer = 0;
    _originX.reset();
}

void MineDrift::EachPhysicsStep() {
    _timer += Engine::Time::Delta();
    const Vec2 position = Owner().Position2D();
    // The origin is taken at the first step after enabling, so a position set between the two
    // still counts. Later steps overwrite x from it but keep the current y, which leaves another
    // mover free to carry the object up or down.
    _originX = _originX.value_or(position.x);
    Owner().SetPosition2D(
        {*_originX + _driftMagnitude * std::sin(_driftFrequency * _timer * 2 * Engine::kPi), position.y});
    Turn(Owner(), _rotationFrequency * 360 * Engine::Time::Delta());
}

void Spinner::Describe(Schema<Spinner>& schema) {
    schema.Base<Pausable>().Field("period", &Spinner::_period);
}

void Spinner::EachFrame() {
    // The period divides, so it must not be zero. With a period of 4, half a second turns the
    // object 45 degrees.
    Turn(Owner(), Engine::Time::Delta() * 360 / _period);
}

void MovingTarget::Describe(Schema<MovingTarget>& schema) {
    schema.Field("period", &MovingTarget::_period);
}

void MovingTarget::EachFrame() {
    constexpr float kMinViewX = 0.25f;
    constexpr float kMaxViewX = 0.75f;
    _timer += Engine::Time::Delta();
    // The sine is brought from -1..1 to 0..1 before the blend. With a period of 4, x is 0.5 at the
    // start, 0.75 after one second and 0.25 after three.
    const float x = Engine::Lerp(kMinViewX, kMaxViewX, (std::sin(2 * Engine::kPi * _timer / _period) + 1) / 2);
    Owner().SetPosition2D({ViewportToWorld({x, 0}).x, Owner().Position().y});
}

}  // namespace VozarIzudo
