/*
 * Turns the robot's locator stream into the statistics of a golf shot. The sensor component stores
 * each sample before it raises it; the statistics component starts measuring at a putt, adds up
 * the straight steps between samples, and stops when the roll completes, which leaves the last
 * distance readable.
 */
#include "app/drivemodes/golf/swing_stats.h"

namespace DriveModes::Golf {

REGISTER_COMPONENT(GolfSensorControl);
REGISTER_COMPONENT(SwingStats);

void GolfSensorControl::ActiveToyChanged(IToySensorControl* former, IToySensorControl* current) {
    if (former) {
        former->SensorControl().SensorDataLocatorHandler.Unsubscribe(this, &GolfSensorControl::HandleLocator);
    }
    if (current) {
        current->SensorControl().SensorDataLocatorHandler.Subscribe(this, &GolfSensorControl::HandleLocator);
    }
}

void GolfSensorControl::HandleLocator(const Zorvik::Sensors::SensorDataLocatorArgs& args) {
    _location = {args.X, args.Y};
    OnLocatorUpdated.Raise(_location);
}

void SwingStats::Describe(Engine::Schema<SwingStats>& schema) {
    schema.Field("golfSensorControl", &SwingStats::_golfSensorControl).Field("moveZorvik", &SwingStats::_moveZorvik);
}

void SwingStats::FirstFrame() {
    _moveZorvik->OnPutt.Subscribe(this, &SwingStats::HandlePutt);
    _moveZorvik->OnRollComplete.Subscribe(this, [this] { _lastLocation.reset(); });
    _golfSensorControl->OnLocatorUpdated.Subscribe(this, &SwingStats::HandleLocation);
}

void SwingStats::HandlePutt(float strength) {
    SetSwing(SwingType::Putt);
    SetStrength(strength);
    SetDistance(0);
    // The path starts from the last sample received, or from the origin if there has been none.
    _lastLocation = _golfSensorControl->Location();
}

void SwingStats::HandleLocation(Engine::Vec2 location) {
    if (_lastLocation) {
        // The exchange hands back the previous point while storing the new one: samples (0, 0),
        // (3, 4), (3, 10) give 5 + 6 = 11.
        SetDistance(_distance + glm::distance(std::exchange(*_lastLocation, location), location));
    }
}

}  // namespace DriveModes::Golf
