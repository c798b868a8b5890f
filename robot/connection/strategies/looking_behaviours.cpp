/*
 * Drives the manager's search from components placed in a scene. Starting goes through the
 * provider's strategy, at once when asked or a little after enabling. Stopping comes in two
 * strengths: StopLookingForToysBehaviour also takes the strategy away from the manager, while the
 * behaviours that react to ToyReady end only the scan and leave the strategy in place.
 */
#include "robot/connection/strategies/looking_behaviours.h"

#include "robot/connection/app_toy_box_singleton.h"
#include "robot/connection/helpers/wait_min_frames.h"

namespace ZorvikRam::Connection {

REGISTER_COMPONENT(StartLookingForToysBehaviour);
REGISTER_COMPONENT(StopLookingForToysBehaviour);
REGISTER_COMPONENT(StopLookingOnToyConnectedBehaviour);
REGISTER_COMPONENT(StopLookingOnMaxToysConnectedBehaviour);

void StartLookingForToysBehaviour::Describe(Engine::Schema<StartLookingForToysBehaviour>& schema) {
    schema.Field("toyConnectionStrategyProvider", &StartLookingForToysBehaviour::_toyConnectionStrategyProvider)
        .Field("startLookingOnStart", &StartLookingForToysBehaviour::_startLookingOnStart)
        .Operation("StartLookingForToys", &StartLookingForToysBehaviour::StartLookingForToys);
}

// Needs a provider that has been created already, as its strategy is chosen at that moment.
void StartLookingForToysBehaviour::StartLookingForToys() {
    const auto manager = AppToyBoxSingleton::Instance();
    const auto& strategy = _toyConnectionStrategyProvider->ToyConnectionStrategy();
    const std::string picked = manager->PendingClassicToyNameConnection();
    // A picked name counts only while the classic type is allowed. Otherwise it stays pending and
    // an ordinary search begins.
    if (picked.empty() || !manager->IsToyTypeAllowed(Zorvik::Toys::ToyTypes::Zorvik)) {
        manager->StartLooking(strategy.Get());
        return;
    }
    // This path bypasses StartLooking, so the strategy is told here that a search has begun.
    strategy->StartedLookingForToys();
    manager->ConnectToToyByName(picked);
    // The pick is used up, so the next call searches instead of connecting the same robot again.
    manager->SetPendingClassicToyNameConnection({});
}

void StartLookingForToysBehaviour::WhenEnabled() {
    if (_startLookingOnStart) {
        // The handle is kept so that disabling during the wait cancels the start.
        _startLooking = StartRoutine(StartLookingSoon());
    }
}

Engine::Routine StartLookingForToysBehaviour::StartLookingSoon() {
    co_await WaitMinFrames(0, 2, false);
    StartLookingForToys();
}

void StopLookingForToysBehaviour::Describe(Engine::Schema<StopLookingForToysBehaviour>& schema) {
    schema.Field("stopLookingOnDestroy", &StopLookingForToysBehaviour::_stopLookingOnDestroy)
        .Operation("StopLookingForToys", &StopLookingForToysBehaviour::StopLookingForToys);
}

void StopLookingForToysBehaviour::StopLookingForToys() {
    // The manager can be gone by the time a scene is torn down, and this also runs from
    // WhenDisabled.
    if (const auto manager = AppToyBoxSingleton::Instance()) {
        manager->StopLooking();
        manager->ClearToyConnectionStrategy();
    }
}

void StopLookingForToysBehaviour::WhenDisabled() {
    // Despite the flag's name, this acts on every disabling and not just on destruction.
    if (_stopLookingOnDestroy) {
        StopLookingForToys();
    }
}

void StopLookingOnToyConnectedBehaviour::WhenEnabled() {
    AppToyBoxSingleton::Instance()->ToyReady.Subscribe(this, &StopLookingOnToyConnectedBehaviour::HandleToyReady);
}

void StopLookingOnToyConnectedBehaviour::WhenDisabled() {
    if (const auto manager = AppToyBoxSingleton::Instance()) {
        manager->ToyReady.UnsubscribeAll(this);
    }
}

void StopLookingOnToyConnectedBehaviour::HandleToyReady() {
    if (IsEnabled()) {
        AppToyBoxSingleton::Instance()->StopLooking();
    }
}

void StopLookingOnMaxToysConnectedBehaviour::HandleToyReady() {
    const auto manager = AppToyBoxSingleton::Instance();
    // With a maximum of 2, the scan goes on while Toys() holds 1 robot and stops when it holds 2.
    if (std::ssize(manager->Toys()) == manager->MaxConnectedToys()) {
        StopLookingOnToyConnectedBehaviour::HandleToyReady();
    }
}

}  // namespace ZorvikRam::Connection
