#pragma once

#include "engine/physics/collider_2d.h"
#include "engine/render/camera.h"

namespace ZorvikVune::Games {

// For a game that is laid out for a screen of one shape: a narrower screen sees more above and below, and no less at
// the sides. The play zone, if there is one, becomes what the camera sees.
void ResizeScreenAndPlayZone(Engine::Camera& camera, Engine::Vec2 designScreen, Engine::BoxCollider2D* playZone);

}  // namespace ZorvikVune::Games
