#include "app/robot/firmware/reconnect_updated_toys.h"

#include "robot/connection/app_toy_box_singleton.h"

namespace ZorvikVune::Firmware {

using ZorvikRam::Connection::AppToyBoxSingleton;

REGISTER_COMPONENT(ReconnectUpdatedToys);

void ReconnectUpdatedToys::Describe(Engine::Schema<ReconnectUpdatedToys>& schema) {
    schema.Field("reconnectStrategy", &ReconnectUpdatedToys::_reconnectStrategy)
        .Field("maxConnectionAttempts", &ReconnectUpdatedToys::_maxConnectionAttempts);
}

void ReconnectUpdatedToys::QueueReconnection(const std::vector<UpdateInfoPtr>& infos) {
    ClearReconnectionQueue();
    _queuedReconnections.assign(infos.begin(), infos.end());
    _connectionAttempts = 0;
    AppToyBoxSingleton::Instance()->ToyReady.Subscribe(this, &ReconnectUpdatedToys::HandleToyReady);
    // The strategy reports every way in which an attempt can fail, each once; and only then is it free for the next.
    _reconnectStrategy->FailedToReconnect.Subscribe(this, &ReconnectUpdatedToys::HandleFailedAttempt);
    _reconnectStrategy->Reconnected.Subscribe(this, &ReconnectUpdatedToys::ConnectNextToy);
    ConnectNextToy();
}

void ReconnectUpdatedToys::ClearReconnectionQueue() {
    if (std::exchange(_isConnecting, false) && _reconnectStrategy) {
        _reconnectStrategy->CancelReconnection();
    }
    _queuedReconnections.clear();
    StopListening();
}

void ReconnectUpdatedToys::ConnectNextToy() {
    while (!_queuedReconnections.empty()) {
        const UpdateInfoPtr head = _queuedReconnections.front();
        if (!AppToyBoxSingleton::Instance()->IsToyConnected(head->ToyName)) {
            ++_connectionAttempts;
            _isConnecting = true;
            _reconnectStrategy->ReconnectToToy(head->ToyName);
            return;
        }
        ReportHeadReconnected(head->Toy);
    }
    StopListening();
    ReconnectionSucceeded.Raise();
}

void ReconnectUpdatedToys::ReportHeadReconnected(Zorvik::Toys::ToyPtr toy) {
    _connectionAttempts = 0;
    _isConnecting = false;
    _queuedReconnections.pop_front();
    ToyReconnected.Raise({std::move(toy)});
}

void ReconnectUpdatedToys::HandleToyReady(const Zorvik::Toys::Events::ToyReadyEventArgs& args) {
    if (_queuedReconnections.empty() || args.Toy->Name() != _queuedReconnections.front()->ToyName) {
        return;
    }
    AppToyBoxSingleton::Instance()->StopLooking();
    ReportHeadReconnected(args.Toy);
    if (_queuedReconnections.empty()) {
        ConnectNextToy();
    }
}

void ReconnectUpdatedToys::HandleFailedAttempt() {
    // Otherwise the robot did come back, and then failed the strategy's own check.
    const bool wasAway = std::exchange(_isConnecting, false);
    if (wasAway && _connectionAttempts < _maxConnectionAttempts) {
        ConnectNextToy();
        return;
    }
    ClearReconnectionQueue();
    ReconnectionFailed.Raise();
}

void ReconnectUpdatedToys::StopListening() {
    if (const auto manager = AppToyBoxSingleton::Instance()) {
        manager->ToyReady.UnsubscribeAll(this);
    }
    if (_reconnectStrategy) {
        _reconnectStrategy->FailedToReconnect.UnsubscribeAll(this);
        _reconnectStrategy->Reconnected.UnsubscribeAll(this);
    }
}

}  // namespace ZorvikVune::Firmware
