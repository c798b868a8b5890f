#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/ui/pointer.h"

namespace Engine {
class Object;
}

namespace ZorvikRam::TouchSupport {

// One pointer that went down on a rectangle, as of this frame and the one before.
class RectTouch {
public:
    RectTouch(const Engine::PointerEvent& press, Engine::Object& rect);

    void UpdatePosition(Engine::Vec2 screenPosition);

    // Negative for the mouse.
    int TouchId() const { return _touchId; }
    const Engine::Ref<Engine::Object>& TouchedRect() const { return _touchedRect; }

    // Real seconds since the start.
    double TimeStarted() const { return _timeStarted; }
    bool MovedThisFrame() const { return _now.screen != _previous.screen; }

    Engine::Vec2 InitialScreenPosition() const { return _initialScreenPosition; }
    Engine::Vec2 ScreenPosition() const { return _now.screen; }
    Engine::Vec2 PreviousScreenPosition() const { return _previous.screen; }

    // From the rectangle's pivot.
    Engine::Vec2 LocalPosition() const { return _now.local; }
    Engine::Vec2 PreviousLocalPosition() const { return _previous.local; }
    Engine::Vec3 WorldPosition() const { return _now.world; }
    Engine::Vec3 PreviousWorldPosition() const { return _previous.world; }

    // -1 to 1 across a rectangle whose pivot is its centre.
    Engine::Vec2 NormalizedLocalPosition() const { return _now.normalized; }
    Engine::Vec2 PreviousNormalizedLocalPosition() const { return _previous.normalized; }

private:
    struct Place {
        Engine::Vec2 screen{0};
        Engine::Vec2 local{0};
        Engine::Vec3 world{0};
        Engine::Vec2 normalized{0};
    };

    Place PlaceOf(Engine::Vec2 screenPosition) const;

    int _touchId;
    Engine::Ref<Engine::Object> _touchedRect;
    double _timeStarted;
    Engine::Vec2 _initialScreenPosition;
    Place _now;
    Place _previous;
};

}  // namespace ZorvikRam::TouchSupport
