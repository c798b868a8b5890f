#pragma once

#include <vector>

#include "app/shell/dev/tunables.h"
#include "app/shell/utilities/toy_type_float_pair.h"
#include "games/shooter/context.h"
#include "robot/connection/interaction/active_toy_criteria.h"
#include "robot/connection/lights/toy_led_setter.h"
#include "robot/models/sensor_data.h"

namespace VozarIzudo {

// The robot in the player's hand, as the ship knows it: how it is tilted, when it is shaken, and its light.
class ShipRobot final : public Engine::Component, public ZorvikVune::DevUtilities::IFloatTunable {
public:
    static void Describe(Schema<ShipRobot>& schema);

    // Where the tilt points: (0, 0) is the bottom left of the ship's room and (1, 1) its top right.
    Vec2 TiltPoint() const { return _tiltPoint; }

    // How quickly the ship follows, per second; 0 without a robot of a listed model.
    float LerpFactor() const;

    // Takes the robot for level until it says otherwise, and keeps it from righting itself.
    void Reset();

    // Four times on and off in two seconds.
    void FlashColor(Engine::Color color);
    void StopFlashing();

    float TunableFloat() const override { return LerpFactor(); }
    void SetTunableFloat(float value) override;
    std::string TunableFloatDescription() const override { return "Movement Sensitivity"; }

    // For each sample that is over the threshold.
    Engine::Event<> Shaken;

private:
    using ToyPtr = Zorvik::Toys::ToyPtr;

    void WhenEnabled() override;
    void WhenDisabled() override;
    void OnActiveToyChanged(const ToyPtr& /*former*/, const ToyPtr& current) { Follow(current); }
    void Follow(const ToyPtr& toy);
    void OnQuaternion(const Zorvik::Sensors::SensorDataQuaternionArgs& sample);
    void OnAcceleration(const Zorvik::Sensors::SensorDataAccelerationArgs& sample);
    std::optional<size_t> LerpFactorIndex() const;
    Engine::Routine Flash(Engine::Color color);

    Ref<ZorvikRam::ToyInteraction::AbstractActiveToyCriteria> _activeToy;
    Ref<ZorvikRam::ToyInteraction::IToyLedSetterProvider> _toyLedSetterProvider;
    std::vector<ZorvikVune::ToyTypeFloatPair> _toySpecificLerpFactors;

    // The degrees of tilt that take the ship to the edge.
    float _gyroEffectiveRange = 30;

    // In g.
    float _accelThresh = 3;
    Engine::WiredEvent<> _onStoppedFlashing;

    // The one whose streams it has.
    ToyPtr _toy;
    Vec2 _tiltPoint{0.5f};
    Engine::RoutineHandle _flashing;
};

}  // namespace VozarIzudo
