/*
 * Records where a touch is in screen, local, world and rectangle-relative terms, and keeps the
 * place before it, so that each update leaves a pair to compare.
 */
#include "robot/connection/touch/rect_touch.h"

#include "engine/ui/rect.h"

namespace ZorvikRam::TouchSupport {

RectTouch::RectTouch(const Engine::PointerEvent& press, Engine::Object& rect)
    : _touchId(press.id),
      _touchedRect(rect),
      _timeStarted(Engine::Time::RealNow()),
      _initialScreenPosition(press.position),
      _now(PlaceOf(press.position)),
      _previous(_now) {}

void RectTouch::UpdatePosition(Engine::Vec2 screenPosition) {
    // Each call shifts the pair, even if the finger has not moved.
    _previous = std::exchange(_now, PlaceOf(screenPosition));
}

RectTouch::Place RectTouch::PlaceOf(Engine::Vec2 screenPosition) const {
    const Engine::Vec2 local = Engine::ScreenToLocal(*_touchedRect, screenPosition);
    const Engine::Vec2 halfSize = Engine::LocalBoxOf(*_touchedRect).Size() / 2.0f;
    // In a 200 by 100 rectangle, local (50, 25) gives (0.5, 0.5). Nothing is clamped, so touches
    // outside can exceed 1.
    return {screenPosition, local, _touchedRect->LocalToWorld(Engine::Vec3(local, 0)), local / halfSize};
}

}  // namespace ZorvikRam::TouchSupport
