/*
 * Follows the active toy's orientation and acceleration streams and turns them into a tilt point
 * and shake events. Enabling subscribes to toy changes and calls Follow, which moves the stream
 * subscriptions from the former toy to the current one; disabling follows null, which drops them.
 * The light works apart from this, through a coroutine that FlashColor starts and StopFlashing
 * cuts short.
 */
#include "games/shooter/ship/ship_robot.h"

#include "app/shell/utilities/quaternion_converter.h"
#include "app/shell/utilities/toy_interface_utility.h"
#include "robot/connection/app_toy_box_singleton.h"
#include "robot/models/controls/drive_control.h"
#include "robot/models/controls/sensor_control.h"

namespace VozarIzudo {
namespace {

// An even count, so the last step is black.
constexpr int kFlashSteps = 8;
constexpr float kFlashStepSeconds = 0.25f;

}  // namespace

using Zorvik::Controls::IToyDriveControl;
using Zorvik::Controls::IToySensorControl;
using ZorvikVune::ToyInterfaceUtility::TryCastExpectedValidObject;

REGISTER_COMPONENT(ShipRobot);

void ShipRobot::Describe(Schema<ShipRobot>& schema) {
    schema.Field("activeToy", &ShipRobot::_activeToy)
        .Field("toyLedSetterProvider", &ShipRobot::_toyLedSetterProvider)
        .Field("toySpecificLerpFactors", &ShipRobot::_toySpecificLerpFactors)
        .Field("gyroEffectiveRange", &ShipRobot::_gyroEffectiveRange)
        .Field("accelThresh", &ShipRobot::_accelThresh)
        .Field("onStoppedFlashing", &ShipRobot::_onStoppedFlashing);
}

float ShipRobot::LerpFactor() const {
    const auto index = LerpFactorIndex();
    // A factor of 0 makes ShipPilot::Steer leave the ship where it is.
    return index ? _toySpecificLerpFactors[*index].FloatValue : 0;
}

void ShipRobot::Reset() {
    _tiltPoint = Vec2(0.5f);
    if (auto* drive = _toy ? _toy->As<IToyDriveControl>() : nullptr) {
        drive->DriveControl().SetStabilization(false);
    }
}

void ShipRobot::FlashColor(Engine::Color color) {
    if (_toyLedSetterProvider) {
        // Keeps two routines from writing to the light at once. The flash that is replaced does
        // not invoke _onStoppedFlashing; that waits for the end of the new one.
        _flashing.Stop();
        _flashing = StartRoutine(Flash(color));
    }
}

// Whoever gives the light its colour back has to hear of a flash that is cut short too.
void ShipRobot::StopFlashing() {
    if (_flashing.IsRunning()) {
        _flashing.Stop();
        _onStoppedFlashing.Invoke();
    }
}

void ShipRobot::SetTunableFloat(float value) {
    if (const auto index = LerpFactorIndex()) {
        _toySpecificLerpFactors[*index].FloatValue = value;
    }
}

void ShipRobot::WhenEnabled() {
    _activeToy->ActiveToyChanged.Subscribe(this, &ShipRobot::OnActiveToyChanged);
    // The event tells of later changes, so the toy that is already active is taken here.
    Follow(_activeToy->ActiveToy());
}

void ShipRobot::WhenDisabled() {
    if (_activeToy) {
        _activeToy->ActiveToyChanged.Unsubscribe(this, &ShipRobot::OnActiveToyChanged);
    }
    Follow(nullptr);
}

void ShipRobot::Follow(const ToyPtr& toy) {
    // The same toy again keeps its subscriptions and the current tilt; going on would put the tilt
    // back to level.
    if (toy == _toy) {
        return;
    }
    if (auto* former = _toy ? _toy->As<IToySensorControl>() : nullptr) {
        former->SensorControl().SensorDataQuaternionHandler.Unsubscribe(this, &ShipRobot::OnQuaternion);
        former->SensorControl().SensorDataAccelerationHandler.Unsubscribe(this, &ShipRobot::OnAcceleration);
    }
    _toy = toy;
    if (auto* sensors = _toy ? TryCastExpectedValidObject<IToySensorControl>(_toy.get()) : nullptr) {
        sensors->SensorControl().SensorDataQuaternionHandler.Subscribe(this, &ShipRobot::OnQuaternion);
        sensors->SensorControl().SensorDataAccelerationHandler.Subscribe(this, &ShipRobot::OnAcceleration);
    }
    // The former toy's last tilt must not go on steering the ship.
    Reset();
}

void ShipRobot::OnQuaternion(const Zorvik::Sensors::SensorDataQuaternionArgs& sample) {
    if (!_toy) {
        return;
    }
    const Vec3 angles = Engine::ToEuler(
        ZorvikVune::QuaternionConverter::GetWorldQuaternionFromZorvikQuaternionDataSensorArgs(sample, _toy->ToyType()));
    const Vec2 tilt(Engine::DeltaAngle(0, angles.z), -Engine::DeltaAngle(0, angles.x));
    // With a range of 30, a tilt of 0 gives 0.5, 15 gives 0.75, and 30 or more gives 1.
    _tiltPoint = (glm::clamp(tilt / _gyroEffectiveRange, -1.0f, 1.0f) + 1.0f) / 2.0f;
}

void ShipRobot::OnAcceleration(const Zorvik::Sensors::SensorDataAccelerationArgs& sample) {
    // The length makes the direction of the shake irrelevant: at a threshold of 3, a sample of (2,
    // 2, 2) is about 3.46 long and counts.
    if (glm::length(Vec3(sample.X, sample.Y, sample.Z)) > _accelThresh) {
        Shaken.Raise();
    }
}

std::optional<size_t> ShipRobot::LerpFactorIndex() const {
    // The model comes from the app's toy box, not from _toy. If it is listed twice, the first
    // entry wins.
    const ToyPtr toy = ZorvikRam::Connection::AppToyBoxSingleton::FirstToy();
    for (size_t i = 0; toy && i < _toySpecificLerpFactors.size(); ++i) {
        if (_toySpecificLerpFactors[i].ToyType == toy->ToyType()) {
            return i;
        }
    }
    return std::nullopt;
}

Engine::Routine ShipRobot::Flash(Engine::Color color) {
    for (int step = 0; step < kFlashSteps; ++step) {
        // The light is asked for again at each step; a step without one still takes its time.
        if (auto* light = _toyLedSetterProvider->GetToyLedSetter()) {
            light->SetColor(step % 2 == 0 ? color : Engine::kBlack);
        }
        co_await Engine::Seconds(kFlashStepSeconds);
    }
    _onStoppedFlashing.Invoke();
}

}  // namespace VozarIzudo
