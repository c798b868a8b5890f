#pragma once

#include "robot/connection/interaction/active_toy_criteria.h"
#include "robot/models/sensor_data.h"

namespace ZorvikVune::Games::Rivizaru {

// Keeps the orientation of whichever robot is active streaming, from Follow to Drop.
class OrientationStream final : public Engine::Tracked {
public:
    void Follow(ZorvikRam::ToyInteraction::AbstractActiveToyCriteria& criteria);
    void Drop();

    // As a rotation of the scene.
    Engine::Event<Engine::Quat> Sampled;

private:
    void ActiveToyOnActiveToyChanged(const Zorvik::Toys::ToyPtr& former, const Zorvik::Toys::ToyPtr& current);
    void OnSample(const Zorvik::Sensors::SensorDataQuaternionArgs& sample);

    Engine::Ref<ZorvikRam::ToyInteraction::AbstractActiveToyCriteria> _criteria;

    // Null unless it streams.
    Zorvik::Toys::ToyPtr _toy;
};

}  // namespace ZorvikVune::Games::Rivizaru
