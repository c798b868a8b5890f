/*
 * Opens the strategy's times and its reset to scene data, and stores the flow's state.
 */
#include "robot/connection/strategies/connection_strategy.h"

namespace ZorvikRam::Connection {

void AbstractToyConnectionStrategy::Describe(Engine::Schema<AbstractToyConnectionStrategy>& schema) {
    schema.Field("totalSearchTime", &AbstractToyConnectionStrategy::_totalSearchTime)
        .Field("individualConnectionTime", &AbstractToyConnectionStrategy::_individualConnectionTime)
        .Field("noSignalTime", &AbstractToyConnectionStrategy::_noSignalTime)
        .Operation("ClearConnectionState", &AbstractToyConnectionStrategy::ClearConnectionState);
}

void AbstractToyConnectionStrategy::SetConnectionState(ConnectionState state) {
    if (state != _connectionState) {
        // The exchange stores the new state before the event goes out, so a handler that calls
        // GetConnectionState already sees it. LookingForToys to NoToysFound raises those two, in
        // that order.
        ConnectionStateChanged.Raise(std::exchange(_connectionState, state), state);
    }
}

}  // namespace ZorvikRam::Connection
