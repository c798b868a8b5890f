/*
 * Widens an orthographic camera by the design aspect over the actual one: a 16:9 design on a 4:3
 * screen turns size 3 into 4, and the zone becomes about 10.67 by 8.
 */
#include "games/framework/play_zone.h"

#include <algorithm>

namespace ZorvikVune::Games {

void ResizeScreenAndPlayZone(Engine::Camera& camera, Engine::Vec2 designScreen, Engine::BoxCollider2D* playZone) {
    const float widening = std::max(designScreen.x / designScreen.y / camera.Aspect(), 1.0f);
    const float size = camera.OrthographicSize() * widening;
    camera.SetOrthographicSize(size);
    if (playZone) {
        playZone->SetSize({2 * size * camera.Aspect(), 2 * size});
    }
}

}  // namespace ZorvikVune::Games
