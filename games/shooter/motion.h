#pragma once

#include "engine/scene/object.h"

namespace VozarIzudo {

// Turns an object by at most `maxDegrees`, to point its up axis along the direction.
void TurnToward(Engine::Object& object, Engine::Vec2 direction, float maxDegrees);

// From where it is, on the plane of play.
void Turn(Engine::Object& object, float degrees);
void Move(Engine::Object& object, Engine::Vec2 offset);

}  // namespace VozarIzudo
