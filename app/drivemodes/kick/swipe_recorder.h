#pragma once

#include "robot/connection/touch/rect_touch_handler.h"

namespace DriveModes::Futbol {

// A swipe so far, in the units of the kick area and from its pivot.
struct CoordinateListEventArgs {
    const std::vector<Engine::Vec2>& CoordinateList;

    // Units a second, since the first movement; infinite in the frame of that.
    float AverageSwipeSpeed = 0;
};

// Records each touch of the kick area as a list of points, a least distance apart.
class RecordCoordinateListBehaviour final : public Engine::Component {
public:
    static void Describe(Engine::Schema<RecordCoordinateListBehaviour>& schema);

    Engine::Event<const CoordinateListEventArgs&> CoordinateListUpdated;
    Engine::Event<const CoordinateListEventArgs&> CoordinateListCompleted;

private:
    using RectTouch = ZorvikRam::TouchSupport::RectTouch;

    void WhenEnabled() override;
    void WhenDisabled() override;
    void EachFrame() override;
    void HandleTouchStarted(const RectTouch& touch);
    void HandleTouchUpdated(const RectTouch& touch);
    void HandleTouchEnded() { CoordinateListCompleted.Raise(Swipe()); }
    void AddPoint(Engine::Vec2 point);
    CoordinateListEventArgs Swipe() const;

    Engine::Ref<ZorvikRam::TouchSupport::RectTouchHandler> _touchHandler;
    float _minAllowedDelta = 0;

    std::vector<Engine::Vec2> _touchSpaceCoordinateList;
    float _length = 0;
    bool _recordingSuppressed = false;
    double _recordingStartTime = 0;
};

}  // namespace DriveModes::Futbol
