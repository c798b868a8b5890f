#pragma once

#include <string>

#include "app/robot/sensors/gyro_filter_1d.h"
#include "games/tunnel/player/orientation_stream.h"
#include "games/tunnel/player/tunnel_controls.h"

namespace ZorvikVune::Games::Rivizaru {

// Steers by the twist of the robot in the player's hand.
class ZorvikControl final : public TunnelControl {
public:
    static void Describe(Engine::Schema<ZorvikControl>& schema);

    std::string Name() const override { return "Zorvik"; }
    bool Available() const override { return static_cast<bool>(_activeToy); }
    float TargetOrientation() override;

private:
    void WhenEnabled() override { _orientation.Follow(*_activeToy); }
    void FirstFrame() override { _zController->RelativeDegrees.Subscribe(this, &ZorvikControl::RequestYaw); }
    void WhenDisabled() override { _orientation.Drop(); }
    void WhenDestroyed() override;
    void RequestYaw(const RamExtensions::Gyro1DEventArgs& sample);

    Engine::Ref<RamExtensions::GyroFilter1D> _zController;
    Engine::Ref<ZorvikRam::ToyInteraction::AbstractActiveToyCriteria> _activeToy;

    // The weight of the newest yaw against the last that was given out.
    float _smoothing = 0.9f;

    OrientationStream _orientation;
    float _sensorsYaw = 0;
    float _oldYaw = 0;
};

}  // namespace ZorvikVune::Games::Rivizaru
