/*
 * Turns and shifts objects on the plane of play, leaving their depth as it is.
 */
#include "games/shooter/motion.h"

namespace VozarIzudo {

void TurnToward(Engine::Object& object, Engine::Vec2 direction, float maxDegrees) {
    const float wanted = -Engine::HeadingOf(direction);
    Turn(object, Engine::Clamp(Engine::DeltaAngle(object.Angle(), wanted), -maxDegrees, maxDegrees));
}

void Turn(Engine::Object& object, float degrees) {
    // Multiplying from the left turns about the world's forward axis; normalizing keeps rounding
    // errors from building up over many small turns.
    object.SetRotation(glm::normalize(Engine::AngleAxis(degrees, Engine::kForward) * object.Rotation()));
}

void Move(Engine::Object& object, Engine::Vec2 offset) {
    object.SetPosition(object.Position() + Engine::Vec3(offset, 0));
}

}  // namespace VozarIzudo
