/*
 * Passes on the active robot's orientation samples as scene rotations. Follow and each later
 * change of robot go through one handler, which drops the old subscription before making a new
 * one, so at most one robot is listened to.
 */
#include "games/tunnel/player/orientation_stream.h"

#include <utility>

#include "app/shell/utilities/quaternion_converter.h"
#include "app/shell/utilities/toy_interface_utility.h"
#include "robot/models/controls/sensor_control.h"

namespace ZorvikVune::Games::Rivizaru {

using Zorvik::Controls::IToySensorControl;

void OrientationStream::Follow(ZorvikRam::ToyInteraction::AbstractActiveToyCriteria& criteria) {
    _criteria = criteria;
    // A robot may be active already, and no change event would report it.
    ActiveToyOnActiveToyChanged(nullptr, criteria.ActiveToy());
    criteria.ActiveToyChanged.Subscribe(this, &OrientationStream::ActiveToyOnActiveToyChanged);
}

void OrientationStream::Drop() {
    if (_criteria) {
        _criteria->ActiveToyChanged.Unsubscribe(this, &OrientationStream::ActiveToyOnActiveToyChanged);
    }
    // Passing no current robot ends the sensor subscription and leaves _toy null.
    ActiveToyOnActiveToyChanged(_toy, nullptr);
}

void OrientationStream::ActiveToyOnActiveToyChanged(const Zorvik::Toys::ToyPtr&, const Zorvik::Toys::ToyPtr& current) {
    // Goes by _toy, not the event's former robot, because _toy is set only for a robot whose
    // sensors were subscribed to.
    if (const auto former = std::exchange(_toy, nullptr)) {
        former->As<IToySensorControl>()->SensorControl().SensorDataQuaternionHandler.Unsubscribe(
            this, &OrientationStream::OnSample);
    }
    if (auto* sensors =
            current ? ToyInterfaceUtility::TryCastExpectedValidObject<IToySensorControl>(current.get()) : nullptr) {
        _toy = current;
        sensors->SensorControl().SensorDataQuaternionHandler.Subscribe(this, &OrientationStream::OnSample);
    }
}

void OrientationStream::OnSample(const Zorvik::Sensors::SensorDataQuaternionArgs& sample) {
    if (_toy) {
        // The conversion depends on the type of robot, hence the need for _toy.
        Sampled.Raise(
            QuaternionConverter::GetWorldQuaternionFromZorvikQuaternionDataSensorArgs(sample, _toy->ToyType()));
    }
}

}  // namespace ZorvikVune::Games::Rivizaru
