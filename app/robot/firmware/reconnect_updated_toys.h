#pragma once

#include <deque>

#include "app/robot/connection/reconnect_to_toy_by_name.h"

namespace ZorvikVune::Firmware {

// Brings back the robots of a firmware flow by name, one after the other.
class ReconnectUpdatedToys final : public Engine::Component {
public:
    static void Describe(Engine::Schema<ReconnectUpdatedToys>& schema);

    void QueueReconnection(const std::vector<UpdateInfoPtr>& infos);
    // Ends an attempt that is under way, and raises nothing.
    void ClearReconnectionQueue();

    // Also for a robot that never went away.
    Engine::Event<const ToyReconnectedEventArgs&> ToyReconnected;
    Engine::Event<> ReconnectionSucceeded;
    Engine::Event<> ReconnectionFailed;

private:
    void ConnectNextToy();
    void ReportHeadReconnected(Zorvik::Toys::ToyPtr toy);
    void HandleToyReady(const Zorvik::Toys::Events::ToyReadyEventArgs& args);
    void HandleFailedAttempt();
    void StopListening();

    int _maxConnectionAttempts = 3;
    Engine::Ref<_Vune::Scripts::Connection::ReconnectToToyByNameBehaviour> _reconnectStrategy;
    std::deque<UpdateInfoPtr> _queuedReconnections;
    int _connectionAttempts = 0;
    bool _isConnecting = false;
};

}  // namespace ZorvikVune::Firmware
