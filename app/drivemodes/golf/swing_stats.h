#pragma once

#include "app/drivemodes/golf/move_zorvik_from_golf_swing.h"
#include "app/uikit/singleton.h"
#include "robot/models/controls/sensor_control.h"

namespace DriveModes::Golf {

// Follows where on the floor the active robot is, in centimetres. Listening makes the robot stream that.
class GolfSensorControl final
    : public ZorvikRam::ToyInteraction::AbstractToyCommand<Zorvik::Controls::IToySensorControl> {
public:
    Engine::Vec2 Location() const { return _location; }

    Engine::Event<Engine::Vec2> OnLocatorUpdated;

private:
    using IToySensorControl = Zorvik::Controls::IToySensorControl;

    void ActiveToyChanged(IToySensorControl* former, IToySensorControl* current) override;
    void ActiveToyDisconnected(IToySensorControl* toy) override { ActiveToyChanged(toy, nullptr); }
    void HandleLocator(const Zorvik::Sensors::SensorDataLocatorArgs& args);

    Engine::Vec2 _location{0};
};

// The statistics of the latest shot. The distance is the length of the robot's path while it was driven.
class SwingStats final : public ZorvikVune::SingletonBehaviour<SwingStats> {
public:
    enum class SwingType { Unknown, Putt, Drive };

    static void Describe(Engine::Schema<SwingStats>& schema);

    float Strength() const { return _strength; }  // 0 to 1.
    float Distance() const { return _distance; }  // Centimetres.
    SwingType Swing() const { return _swingType; }

    // Each raises its event, changed or not.
    void SetStrength(float strength) { OnStrengthUpdated.Raise(_strength = strength); }
    void SetDistance(float distance) { OnDistanceUpdated.Raise(_distance = distance); }
    void SetSwing(SwingType type) { OnSwingTypeUpdated.Raise(_swingType = type); }

    Engine::Event<float> OnStrengthUpdated;
    Engine::Event<float> OnDistanceUpdated;
    Engine::Event<SwingType> OnSwingTypeUpdated;

private:
    void FirstFrame() override;
    void HandlePutt(float strength);
    void HandleLocation(Engine::Vec2 location);

    Engine::Ref<GolfSensorControl> _golfSensorControl;
    Engine::Ref<MoveZorvikFromGolfSwing> _moveZorvik;

    float _strength = 0;
    float _distance = 0;
    SwingType _swingType = SwingType::Unknown;

    // Set while the distance is being measured.
    std::optional<Engine::Vec2> _lastLocation;
};

}  // namespace DriveModes::Golf
