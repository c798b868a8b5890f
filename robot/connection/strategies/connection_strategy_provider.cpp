/*
 * Settles once, when the component is created, which of two wired strategies the looking
 * behaviours will get from it. ToyConnectionStrategy() refers to neither until then, and a later
 * change to the allowed types does not switch it.
 */
#include "robot/connection/strategies/connection_strategy_provider.h"

#include "robot/connection/app_toy_box_singleton.h"

namespace ZorvikRam::Connection {

REGISTER_COMPONENT(ToyConnectionStrategyProviderBehaviour);

void ToyConnectionStrategyProviderBehaviour::Describe(Engine::Schema<ToyConnectionStrategyProviderBehaviour>& schema) {
    schema.Field("bleConnectionStrategy", &ToyConnectionStrategyProviderBehaviour::_bleConnectionStrategy)
        .Field("classicConnectionStrategy", &ToyConnectionStrategyProviderBehaviour::_classicConnectionStrategy);
}

void ToyConnectionStrategyProviderBehaviour::WhenCreated() {
    const bool classic = AppToyBoxSingleton::Instance()->IsToyTypeAllowed(Zorvik::Toys::ToyTypes::Zorvik);
    _toyConnectionStrategy = classic ? _classicConnectionStrategy : _bleConnectionStrategy;
    // The other strategy's object is left just as the scene has it.
    _toyConnectionStrategy->Owner().SetActive(true);
}

}  // namespace ZorvikRam::Connection
