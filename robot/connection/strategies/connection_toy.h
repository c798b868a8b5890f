#pragma once

#include "engine/ui/toggle.h"
#include "robot/connection/helpers/countdown_action.h"
#include "robot/link/toys/toy_types.h"

namespace ZorvikRam::Connection {

enum class ToyDiscoveryState {
    Found,
    ShouldConnect,
    ConnectionInitiated,
    Connected,
    ConnectionFailed,
    FirmwareCorrupt,
    Disconnected,
    ConnectionFailedInCharger,
};

struct ToyInfoProvider {
    std::string Name;
    Zorvik::Toys::ToyTypes ToyType = Zorvik::Toys::ToyTypes::Invalid;
};

// The base of a robot's entry in a list of those that a search has found.
class ConnectionToy : public Engine::Component {
public:
    const ToyInfoProvider& Info() const { return _info; }
    virtual void SetInfo(ToyInfoProvider info) { _info = std::move(info); }

    // An entry whose signal strength has not been set for 20 s is stale.
    int Rssi() const { return _rssi; }
    void SetRssi(int rssi);

    ToyDiscoveryState DiscoveryState() const { return _discoveryState; }
    void SetDiscoveryState(ToyDiscoveryState state);

    Engine::Event<> StaleTimeoutTriggered;
    Engine::Event<ToyDiscoveryState> DiscoveryStateChanged;
    Engine::Event<bool /*selected*/> SelectionToggled;

protected:
    ConnectionToy() = default;

private:
    ToyInfoProvider _info;
    int _rssi = 0;
    ToyDiscoveryState _discoveryState = ToyDiscoveryState::Found;
    Helpers::CountdownAction _staleTimeout{Helpers::TimeType::Realtime, 20, [this] { StaleTimeoutTriggered.Raise(); }};
};

// An entry that the user can mark as a favourite with a toggle. The mark is stored by the robot's name.
class FavoriteConnectionToy : public ConnectionToy {
public:
    static void Describe(Engine::Schema<FavoriteConnectionToy>& schema);

    void SetInfo(ToyInfoProvider info) override;
    bool IsFavorite() const;
    void SetIsFavorite(bool favorite);

protected:
    FavoriteConnectionToy() = default;

private:
    std::string PrefsKey() const { return "FAV_TOY_" + Info().Name; }

    Engine::Ref<Engine::Toggle> _favoriteToggle;
};

}  // namespace ZorvikRam::Connection
