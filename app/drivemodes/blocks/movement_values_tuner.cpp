/*
 * Looks up a model's slowest and fastest block speed in two lists, with 0 for a model that is not
 * listed.
 */
#include "app/drivemodes/blocks/movement_values_tuner.h"

namespace DriveModes::BlockDrive {

REGISTER_COMPONENT(BotSpecificMovementValuesTuner);

void BotSpecificMovementValuesTuner::Describe(Engine::Schema<BotSpecificMovementValuesTuner>& schema) {
    schema.Field("toySpecificMinSpeedValues", &BotSpecificMovementValuesTuner::ToySpecificMinSpeedValues)
        .Field("toySpecificMaxSpeedValues", &BotSpecificMovementValuesTuner::ToySpecificMaxSpeedValues);
}

float BotSpecificMovementValuesTuner::GetMinSpeedForToy(const Zorvik::Toys::IToy& toy) const {
    return ZorvikVune::ValueFor(ToySpecificMinSpeedValues, toy.ToyType(), 0);
}

float BotSpecificMovementValuesTuner::GetMaxSpeedForToy(const Zorvik::Toys::IToy& toy) const {
    // The highest speed loses its fraction, so 180.7 counts as 180, while the lowest is passed on
    // as it stands.
    return std::trunc(ZorvikVune::ValueFor(ToySpecificMaxSpeedValues, toy.ToyType(), 0));
}

}  // namespace DriveModes::BlockDrive
