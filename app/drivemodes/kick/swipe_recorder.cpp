/*
 * Turns touches into swipes: a touch starts a fresh list, movements of at least the least distance
 * extend it, and each added point and the end of the touch are announced. The average speed is the
 * length of the path over real time.
 */
#include "app/drivemodes/kick/swipe_recorder.h"

#include "engine/device/input.h"
#include "engine/scene/world.h"

namespace DriveModes::Futbol {

using Recorder = RecordCoordinateListBehaviour;

REGISTER_COMPONENT(RecordCoordinateListBehaviour);

void Recorder::Describe(Engine::Schema<Recorder>& schema) {
    schema.Field("touchHandler", &Recorder::_touchHandler).Field("minAllowedDelta", &Recorder::_minAllowedDelta);
}

void Recorder::WhenEnabled() {
    _touchHandler->TouchStarted.Subscribe(this, &Recorder::HandleTouchStarted);
    _touchHandler->TouchUpdated.Subscribe(this, &Recorder::HandleTouchUpdated);
    _touchHandler->TouchEnded.Subscribe(this, &Recorder::HandleTouchEnded);
}

void Recorder::WhenDisabled() {
    if (_touchHandler) {
        _touchHandler->TouchStarted.UnsubscribeAll(this);
        _touchHandler->TouchUpdated.UnsubscribeAll(this);
        _touchHandler->TouchEnded.UnsubscribeAll(this);
    }
}

// Two fingers at once are no swipe.
void Recorder::EachFrame() {
    // Only a touch that has not moved yet is suppressed; a swipe under way goes on. Suppression
    // lasts until the next touch starts, and leaves at most one point, which the command sender
    // does not take for a kick.
    if (Engine::Use<Engine::Input>().Touches().size() > 1 && _touchSpaceCoordinateList.size() <= 1) {
        _recordingSuppressed = true;
    }
}

void Recorder::HandleTouchStarted(const RectTouch& touch) {
    _touchSpaceCoordinateList.clear();
    _length = 0;
    _recordingSuppressed = false;
    AddPoint(touch.LocalPosition());
    EachFrame();  // The other finger is reported before this frame's check, and would count as a movement.
}

void Recorder::HandleTouchUpdated(const RectTouch& touch) {
    const Engine::Vec2 point = touch.LocalPosition();
    if (!_recordingSuppressed && (_touchSpaceCoordinateList.empty() ||
                                  glm::distance(point, _touchSpaceCoordinateList.back()) >= _minAllowedDelta)) {
        AddPoint(point);
    }
}

void Recorder::AddPoint(Engine::Vec2 point) {
    // The clock starts with the second point, so resting before the movement does not slow the
    // swipe.
    if (_touchSpaceCoordinateList.size() == 1) {
        _recordingStartTime = Engine::Time::RealNow();
    }
    if (!_touchSpaceCoordinateList.empty()) {
        _length += glm::distance(point, _touchSpaceCoordinateList.back());
    }
    _touchSpaceCoordinateList.push_back(point);
    CoordinateListUpdated.Raise(Swipe());
}

CoordinateListEventArgs Recorder::Swipe() const {
    const auto seconds = static_cast<float>(Engine::Time::RealNow() - _recordingStartTime);
    // With one point the length, and so the speed, is 0. Time runs on until the call: 300 units in
    // 0.25 seconds give 1200, but 600 if the finger rests as long again before lifting.
    return {_touchSpaceCoordinateList, seconds > 0 ? _length / seconds : std::numeric_limits<float>::infinity()};
}

}  // namespace DriveModes::Futbol
