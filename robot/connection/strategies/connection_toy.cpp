/*
 * Holds what a listed robot's entry shows, and stores the favourite mark in the preferences under
 * a key built from the robot's name, so SetInfo has to come before the mark is read or set.
 */
#include "robot/connection/strategies/connection_toy.h"

#include "engine/device/preferences.h"
#include "engine/scene/world.h"

namespace ZorvikRam::Connection {

void ConnectionToy::SetRssi(int rssi) {
    _rssi = rssi;
    _staleTimeout.Start();
}

void ConnectionToy::SetDiscoveryState(ToyDiscoveryState state) {
    // The new state is stored before the event goes out, so a handler that reads DiscoveryState()
    // already sees it. Setting the same state again raises nothing.
    if (std::exchange(_discoveryState, state) != state) {
        DiscoveryStateChanged.Raise(state);
    }
}

void FavoriteConnectionToy::Describe(Engine::Schema<FavoriteConnectionToy>& schema) {
    schema.Field("favoriteToggle", &FavoriteConnectionToy::_favoriteToggle)
        .Operation("SetIsFavorite", &FavoriteConnectionToy::SetIsFavorite);
}

void FavoriteConnectionToy::SetInfo(ToyInfoProvider info) {
    ConnectionToy::SetInfo(std::move(info));
    _favoriteToggle->SetIsOnWithoutNotify(IsFavorite());
}

bool FavoriteConnectionToy::IsFavorite() const {
    return Engine::Use<Engine::Preferences>().GetInt(PrefsKey()) == 1;
}

void FavoriteConnectionToy::SetIsFavorite(bool favorite) {
    Engine::Use<Engine::Preferences>().SetInt(PrefsKey(), favorite ? 1 : 0);
    _favoriteToggle->SetIsOnWithoutNotify(favorite);
}

}  // namespace ZorvikRam::Connection
