#pragma once

#include "robot/connection/strategies/connection_strategy.h"

namespace ZorvikRam::Connection {

// Chooses, at its creation, the strategy for the models that the manager allows, and activates that one's object.
class ToyConnectionStrategyProviderBehaviour final : public Engine::Component {
public:
    static void Describe(Engine::Schema<ToyConnectionStrategyProviderBehaviour>& schema);

    const Engine::Ref<AbstractToyConnectionStrategy>& ToyConnectionStrategy() const { return _toyConnectionStrategy; }

private:
    void WhenCreated() override;

    Engine::Ref<AbstractToyConnectionStrategy> _bleConnectionStrategy;
    Engine::Ref<AbstractToyConnectionStrategy> _classicConnectionStrategy;
    Engine::Ref<AbstractToyConnectionStrategy> _toyConnectionStrategy;
};

}  // namespace ZorvikRam::Connection
