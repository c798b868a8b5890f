#pragma once

#include "app/shell/utilities/toy_type_float_pair.h"
#include "engine/scene/component.h"
#include "robot/link/toys/toy.h"

namespace DriveModes::BlockDrive {

// The speeds, 0 to 255, of a movement block at the lowest and the highest speed setting. A model without one has 0.
class BotSpecificMovementValuesTuner final : public Engine::Component {
public:
    static void Describe(Engine::Schema<BotSpecificMovementValuesTuner>& schema);

    float GetMinSpeedForToy(const Zorvik::Toys::IToy& toy) const;
    float GetMaxSpeedForToy(const Zorvik::Toys::IToy& toy) const;

    std::vector<ZorvikVune::ToyTypeFloatPair> ToySpecificMinSpeedValues;
    std::vector<ZorvikVune::ToyTypeFloatPair> ToySpecificMaxSpeedValues;
};

}  // namespace DriveModes::BlockDrive
