#pragma once

#include <functional>
#include <set>
#include <unordered_set>

#include "engine/scene/component.h"
#include "robot/connection/helpers/countdown_action.h"
#include "robot/connection/toy_disconnection.h"
#include "robot/link/toys/toy_events.h"

namespace ZorvikRam::Connection {

class AbstractToyConnectionStrategy;

// The app's connection manager: the only one to scan and to connect, one robot at a time, and the keeper of the list of
// connected robots.
class AppToyBoxSingleton final : public Engine::Component {
public:
    using ToyPtr = Zorvik::Toys::ToyPtr;
    using ToyTypes = Zorvik::Toys::ToyTypes;

    // By a model's name, how many of its robots the search has seen; in the order in which the models were first seen.
    using DiscoveryCounts = std::vector<std::pair<std::string, int>>;

    // Says whether a robot that is ready while the list is full may take the place of the oldest.
    using Veto = std::function<bool(Zorvik::Toys::IToy&)>;

    static void Describe(Engine::Schema<AppToyBoxSingleton>& schema);

    // Made on first use. Empty once the app is shutting down.
    static Engine::Ref<AppToyBoxSingleton> Instance();

    // The robot that has been connected longest; null if there is none, or no manager.
    static ToyPtr FirstToy();

    // Oldest first.
    const std::vector<ToyPtr>& Toys() const { return _connectedToys; }
    bool IsToyConnected(std::string_view name) const;
    bool HasEverBeenConnected() const { return _hasEverBeenConnected; }
    void SetHasEverBeenConnected(bool value) { _hasEverBeenConnected = value; }

    const std::vector<ToyTypes>& AllowedToyTypes() const { return _allowedToyTypes; }
    bool IsToyTypeAllowed(ToyTypes type) const;
    void SetAllowedToyType(ToyTypes type) { _allowedToyTypes = {type}; }

    // A search lasts until its strategy is cleared: StopLooking only stops the scan.
    bool IsLookingForToys() const { return static_cast<bool>(_toyConnectionStrategy); }
    void StartLooking(AbstractToyConnectionStrategy* strategy);
    void StopLooking();
    void ClearToyConnectionStrategy() { _toyConnectionStrategy = nullptr; }
    void ReportToyDiscoveryResults();
    void GetPairedClassicDevices();

    void ConnectToToyByName(std::string name);

    // The robot being connected, or empty. Setting it starts or stops the attempt's time-out.
    const std::string& PendingToyConnection() const { return _pendingToyConnection; }
    void SetPendingToyConnection(std::string name);
    const std::string& NameOfLastToyAttemptedToBeConnectedTo() const { return _lastAttemptedName; }
    void SetNameOfLastToyAttemptedToBeConnectedTo(std::string name) { _lastAttemptedName = std::move(name); }

    // A classic robot that the user has picked, to be connected in place of the next search.
    const std::string& PendingClassicToyNameConnection() const { return _pendingClassicName; }
    void SetPendingClassicToyNameConnection(std::string name) { _pendingClassicName = std::move(name); }

    bool BlockUnexpectedConnections() const { return _blockUnexpectedConnections; }
    void SetBlockUnexpectedConnections(bool block) { _blockUnexpectedConnections = block; }

    // At least 1. Lowering it puts the oldest robots away.
    int MaxConnectedToys() const { return _maxConnectedToys; }
    void SetMaxConnectedToys(int count);
    void AddMaxToysExceeded(Engine::Tracked& owner, Veto veto);
    void RemoveMaxToysExceeded(const Engine::Tracked& owner);

    // The robot leaves the list at once; ToyPutAway follows when it has disconnected.
    void PutAway(ToyPtr toy, SleepOnDisconnectBehaviour behaviour);
    void PutAwayAll();

    // Makes the registry drop every robot. Those that were connected are reported lost by accident, inside this call:
    // no list keeps a robot whose native object is gone, and whoever reconnects by name learns the name, as after any
    // lost link.
    void Reset();

    Engine::Event<const Zorvik::Toys::Events::ToyReadyEventArgs&> ToyReady;
    Engine::Event<const Zorvik::Toys::Events::ToyPutAwayEventArgs&> ToyPutAway;
    Engine::Event<const Zorvik::Toys::Events::ToyCorruptEventArgs&> ToyFirmwareCorrupt;
    Engine::Event<const Zorvik::Toys::Events::ToysPairedReceivedEventArgs&> ToysPairedReceived;
    Engine::Event<const std::string& /*name*/, ToyTypes, bool /*inCharger*/> ToyFailedToConnect;
    Engine::Event<> ConnectionAttemptTimedOut;
    Engine::Event<> NoToysFound;
    Engine::Event<const DiscoveryCounts&> ReportToyDiscoveryCounts;

private:
    struct DiscoveredToys {
        ToyTypes type;
        std::unordered_set<std::string> names;
    };

    struct OwnedVeto {
        Engine::Ref<Engine::Tracked> owner;
        Veto veto;
    };

    void WhenCreated() override;
    void WhenDestroyed() override;

    void HandleToyFound(const Zorvik::Toys::Events::ToyFoundEventArgs& args);
    void HandleToyReady(const Zorvik::Toys::Events::ToyReadyEventArgs& args);
    void HandleToyPutAway(const Zorvik::Toys::Events::ToyPutAwayEventArgs& args);
    void HandleToyCorrupt(const Zorvik::Toys::Events::ToyCorruptEventArgs& args);
    void HandleFailedConnection(std::string name, bool inCharger);
    void HangUpOn(const std::string& name);
    void HandleUnexpectedToy(Zorvik::Toys::IToy& toy);
    void AcceptOrRefuse(const Zorvik::Toys::Events::ToyReadyEventArgs& args);
    bool MakeRoomFor(Zorvik::Toys::IToy& toy);
    void NoteDiscovery(ToyTypes type, const std::string& name);
    void RestartNoToysFoundTimeout();
    int ToyCount() const { return static_cast<int>(_connectedToys.size()); }

    std::vector<ToyTypes> _allowedToyTypes;
    int _maxConnectedToys = 4;
    bool _awakenToyOnConnect = true;
    bool _blockUnexpectedConnections = true;

    Engine::Ref<AbstractToyConnectionStrategy> _toyConnectionStrategy;
    bool _hasEverBeenConnected = false;
    std::vector<ToyPtr> _connectedToys;
    std::vector<std::unique_ptr<ToyDisconnection>> _disconnectingToys;

    // Taken off the list, but kept until the next report: they have yet to hear the one that ended them.
    std::vector<std::unique_ptr<ToyDisconnection>> _endingDisconnections;
    std::set<std::string> _hungUpOn;

    std::vector<DiscoveredToys> _discoveredToys;
    std::vector<OwnedVeto> _maxToysExceeded;
    std::string _pendingToyConnection;
    std::string _pendingClassicName;
    std::string _lastAttemptedName;
    Helpers::CountdownAction _failedConnectionTimeout;
    Helpers::CountdownAction _noToysFoundTimeout;
};

}  // namespace ZorvikRam::Connection
