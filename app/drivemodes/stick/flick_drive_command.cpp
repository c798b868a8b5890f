/*
 * Puck moves only record a heading and a speed, and the release lets the frame step play them out.
 * While it coasts, drag shrinks the speed frame by frame; below the threshold one stop is sent and
 * the coast is over.
 */
#include "app/drivemodes/stick/coasting.h"
#include "robot/connection/interaction/joystick_drive_command.h"

namespace DriveModes {

// Throws the robot the way the puck was flicked, and lets it coast to a stop. A touch meanwhile steers the coast.
class FlickDriveCommand final : public ZorvikRam::ToyInteraction::AbstractJoystickDriveCommand {
    static constexpr float kDragCoefficient = 0.8f;
    static constexpr float kStopThresholdSpeed = 0.05f;
    static constexpr float kSpeedScalar = 0.67f;
    static constexpr float kFlickPeriodSeconds = 0.33f;
    static constexpr float kShortestIntervalSeconds = 0.01f;

    void HandlePositionChanged() override {
        const Engine::Vec2 puck = Joystick().InputPosition();
        const double now = Engine::Time::Now();
        const auto interval = static_cast<float>(now - std::exchange(_flickStartTime, now));
        _heading = Engine::HeadingOf(puck);
        // The less time since the last move, the faster the throw: a puck 0.5 out after 0.33
        // seconds gives 0.5 * 0.67 = 0.335. The lower bound on the interval prevents a division by
        // zero when two moves share a time.
        _speed = glm::length(puck) * kSpeedScalar * kFlickPeriodSeconds / std::max(kShortestIntervalSeconds, interval);
    }

    void HandleInputEnded() override { _simulating = true; }

    void EachFrame() override {
        if (!_simulating) {
            return;
        }
        if (_speed >= kStopThresholdSpeed) {
            // This call also lowers _speed: from 0.5, a frame of 0.1 seconds leaves 0.46, and the
            // robot rolls at the mean, 0.48.
            Roll(_heading, CoastOneFrame(_speed, kDragCoefficient));
        } else {
            StopRoll(_heading);
            _speed = 0;
            _simulating = false;
        }
    }

    float _heading = 0;
    float _speed = 0;
    double _flickStartTime = 0;
    bool _simulating = false;
};

REGISTER_COMPONENT(FlickDriveCommand);

}  // namespace DriveModes
