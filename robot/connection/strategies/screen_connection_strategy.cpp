/*
 * Ties a connection flow to the screen's life and to the manager's events. EnableConnecting
 * subscribes and hands the strategy to the view, and DisableConnecting undoes both. In between,
 * the manager's reports are turned into a ConnectionResult and passed to MarkConnectionFinished,
 * where a derived class decides whether the flow is over. Derived classes use Connect, EndSearch
 * and Report as the steps of that flow.
 */
#include "robot/connection/strategies/screen_connection_strategy.h"

#include "robot/connection/app_toy_box_singleton.h"

namespace ZorvikRam::Connection {

void ScreenConnectionStrategy::Describe(Engine::Schema<ScreenConnectionStrategy>& schema) {
    schema.Base<AbstractToyConnectionStrategy>()
        .Field("connectionUiViewController", &ScreenConnectionStrategy::_connectionUiViewController)
        .Field("onStartedConnecting", &ScreenConnectionStrategy::_onStartedConnecting)
        .Operation("EnableConnecting", &ScreenConnectionStrategy::EnableConnecting)
        .Operation("DisableConnecting", &ScreenConnectionStrategy::DisableConnecting);
}

void ScreenConnectionStrategy::EnableConnecting() {
    SetConnectionState(ConnectionState::NotStarted);
    // Without this, enabling twice would subscribe twice, and one report would finish the flow two
    // times.
    StopListening();
    Listen(*AppToyBoxSingleton::Instance());
    if (_connectionUiViewController) {
        _connectionUiViewController->Initialize(*this);
    }
}

void ScreenConnectionStrategy::DisableConnecting() {
    StopListening();
    if (_connectionUiViewController) {
        _connectionUiViewController->Owner().Destroy();
    }
    // Comes after StopListening, so that nothing the manager raises while its search stops can
    // reach MarkConnectionFinished.
    ClearConnectionState();
}

void ScreenConnectionStrategy::ClearConnectionState() {
    const auto manager = AppToyBoxSingleton::Instance();
    // The state has to be read before it is reset below. A connection already under way is not
    // stopped here.
    if (manager && GetConnectionState() == ConnectionState::LookingForToys) {
        manager->StopLooking();
    }
    SetConnectionState(ConnectionState::NotStarted);
    if (manager) {
        manager->ClearToyConnectionStrategy();
    }
}

void ScreenConnectionStrategy::Listen(AppToyBoxSingleton& manager) {
    using enum ConnectionResult;
    manager.ToyReady.Subscribe(
        this, [this](const auto& args) { MarkConnectionFinished(Connected, args.Toy->Name(), args.Toy->ToyType()); });
    manager.ToyFirmwareCorrupt.Subscribe(this, [this](const auto& args) {
        MarkConnectionFinished(FirmwareCorrupt, args.Toy->Name(), args.Toy->ToyType());
    });
    manager.ToyFailedToConnect.Subscribe(this, [this](const std::string& name, ToyTypes type, bool inCharger) {
        // Kept apart from Failed so that a derived class can treat a robot in its charger
        // differently, for instance by not retrying.
        MarkConnectionFinished(inCharger ? FailedInCharger : Failed, name, type);
    });
    manager.ConnectionAttemptTimedOut.Subscribe(this, [this] { ++_connectionTimedOutCount; });
}

void ScreenConnectionStrategy::StopListening() {
    if (const auto manager = AppToyBoxSingleton::Instance()) {
        manager->ToyReady.UnsubscribeAll(this);
        // Not subscribed to here but by a derived Listen. A derived class that listens to yet
        // another event needs it added to this list.
        manager->ToyPutAway.UnsubscribeAll(this);
        manager->ToyFirmwareCorrupt.UnsubscribeAll(this);
        manager->ToyFailedToConnect.UnsubscribeAll(this);
        manager->ConnectionAttemptTimedOut.UnsubscribeAll(this);
    }
}

void ScreenConnectionStrategy::Connect(const std::string& name) {
    // The wired listeners run before the manager is asked, and so before any outcome.
    _onStartedConnecting.Invoke();
    AppToyBoxSingleton::Instance()->ConnectToToyByName(name);
}

void ScreenConnectionStrategy::EndSearch() {
    const auto manager = AppToyBoxSingleton::Instance();
    manager->StopLooking();
    manager->ClearToyConnectionStrategy();
}

void ScreenConnectionStrategy::Report(ToyTypes type, ConnectionResult result, int attempts) {
    AppToyBoxSingleton::Instance()->ReportToyDiscoveryResults();
    // Subtracted as doubles and narrowed afterwards, so a long running time costs no precision.
    // The value has meaning only if StartClock was called for this flow.
    const auto seconds = static_cast<float>(Engine::Time::RealNow() - _connectionAttemptStartTime);
    // After 2 time-outs the event carries 2, while the counter is already 0 when the handlers run.
    ConnectionFinished.Raise({type, result, attempts, std::exchange(_connectionTimedOutCount, 0), seconds});
}

}  // namespace ZorvikRam::Connection
