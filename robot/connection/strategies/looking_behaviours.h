#pragma once

#include "robot/connection/strategies/connection_strategy_provider.h"

namespace ZorvikRam::Connection {

// Starts a search with the provider's strategy, or connects the classic robot that the user has picked.
class StartLookingForToysBehaviour final : public Engine::Component {
public:
    static void Describe(Engine::Schema<StartLookingForToysBehaviour>& schema);

    void StartLookingForToys();

private:
    void WhenEnabled() override;
    void WhenDisabled() override { _startLooking.Stop(); }
    Engine::Routine StartLookingSoon();

    Engine::Ref<ToyConnectionStrategyProviderBehaviour> _toyConnectionStrategyProvider;
    bool _startLookingOnStart = true;
    Engine::RoutineHandle _startLooking;
};

// Ends the search, when asked to or when disabled.
class StopLookingForToysBehaviour final : public Engine::Component {
public:
    static void Describe(Engine::Schema<StopLookingForToysBehaviour>& schema);

    void StopLookingForToys();

private:
    void WhenDisabled() override;

    bool _stopLookingOnDestroy = true;
};

// Stops the scan when a robot has connected.
class StopLookingOnToyConnectedBehaviour : public Engine::Component {
protected:
    void WhenEnabled() override;
    void WhenDisabled() override;
    virtual void HandleToyReady();
};

// Stops the scan when no more robots can be connected.
class StopLookingOnMaxToysConnectedBehaviour final : public StopLookingOnToyConnectedBehaviour {
    void HandleToyReady() override;
};

}  // namespace ZorvikRam::Connection
