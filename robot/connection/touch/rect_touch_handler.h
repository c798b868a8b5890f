#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer.h"
#include "robot/connection/touch/rect_touch.h"

namespace ZorvikRam::TouchSupport {

// Follows every pointer that goes down on its rectangle. The one that finds no other primary is the primary touch.
class RectTouchHandler : public Engine::Component, public Engine::IPressHandler {
public:
    static void Describe(Engine::Schema<RectTouchHandler>& schema);

    const RectTouch* PrimaryTouch() const { return _primaryTouch.get(); }

    // Updated comes in every frame of a touch, Moved only in those in which it moved.
    Engine::Event<const RectTouch&> TouchStarted;
    Engine::Event<const RectTouch&> TouchEnded;
    Engine::Event<const RectTouch&> TouchUpdated;
    Engine::Event<const RectTouch&> TouchMoved;
    Engine::Event<const RectTouch&> PrimaryTouchStarted;
    Engine::Event<const RectTouch&> PrimaryTouchEnded;
    Engine::Event<const RectTouch&> PrimaryTouchUpdated;
    Engine::Event<const RectTouch&> PrimaryTouchMoved;

protected:
    void EachFrame() override;
    void WhenDisabled() override;
    void WhenPointerDown(const Engine::PointerEvent& event) override;
    void WhenPointerUp(const Engine::PointerEvent& event) override;

private:
    void Update(std::shared_ptr<RectTouch> touch);
    std::shared_ptr<RectTouch> Find(int touchId) const;

    // The object's own rectangle if none is given.
    Engine::Ref<Engine::Object> _rectTransform;

    // Shared, as a handler may disable this component and so drop the touch that it is being told of.
    std::vector<std::shared_ptr<RectTouch>> _touches;
    std::shared_ptr<RectTouch> _primaryTouch;
};

}  // namespace ZorvikRam::TouchSupport
