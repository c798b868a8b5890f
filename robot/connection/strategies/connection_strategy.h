#pragma once

#include "engine/scene/component.h"
#include "robot/link/toys/toy_types.h"

namespace ZorvikRam::Connection {

class IConnectionUiViewController;

enum class ConnectionState { NotStarted, LookingForToys, NoToysFound, MultipleToysPaired, ConnectingToToys, Finished };
ENUM_NAMES(ConnectionState, NotStarted, LookingForToys, NoToysFound, MultipleToysPaired, ConnectingToToys, Finished);

enum class ConnectionResult { Invalid, Failed, Connected, FirmwareCorrupt, FailedInCharger };
ENUM_NAMES(ConnectionResult, Invalid, Failed, Connected, FirmwareCorrupt, FailedInCharger);

// How one connection flow ended.
struct ConnectionFinishedEventArgs {
    Zorvik::Toys::ToyTypes ToyType = Zorvik::Toys::ToyTypes::Invalid;
    ConnectionResult Result = ConnectionResult::Invalid;
    int ConnectionAttempts = 0;
    int TimedOutConnections = 0;

    // Real seconds from the start of the first search.
    float ConnectionTime = 0;
};

// Decides which of the robots that a search finds is connected, and tells where the flow stands.
class AbstractToyConnectionStrategy : public Engine::Component {
public:
    static void Describe(Engine::Schema<AbstractToyConnectionStrategy>& schema);

    // Seconds for the scan, for one attempt, and without a find. For the last two, 0 means no time-out.
    float TotalSearchTime() const { return _totalSearchTime; }
    float IndividualConnectionTime() const { return _individualConnectionTime; }
    float NoSignalTime() const { return _noSignalTime; }
    void SetTotalSearchTime(float seconds) { _totalSearchTime = seconds; }
    void SetIndividualConnectionTime(float seconds) { _individualConnectionTime = seconds; }
    void SetNoSignalTime(float seconds) { _noSignalTime = seconds; }

    ConnectionState GetConnectionState() const { return _connectionState; }

    // Is offered every find. True makes the manager connect that robot now.
    virtual bool IsToyConnectionAllowed(const std::string& name, Zorvik::Toys::ToyTypes type,
                                        const std::string& discoveryString, int rssi) = 0;
    virtual void StartedLookingForToys() {}
    virtual void StoppedLookingForToys() {}
    virtual IConnectionUiViewController* GetToyConnectionStatusDisplayable() = 0;
    virtual void ClearConnectionState() = 0;

    Engine::Event<const std::string& /*name*/> ConnectingToToy;
    Engine::Event<ConnectionState /*exited*/, ConnectionState /*entered*/> ConnectionStateChanged;

    // Once for each flow.
    Engine::Event<const ConnectionFinishedEventArgs&> ConnectionFinished;

protected:
    // Raises ConnectionStateChanged if it is a change.
    virtual void SetConnectionState(ConnectionState state);

private:
    float _totalSearchTime = 0;
    float _individualConnectionTime = 20;
    float _noSignalTime = 20;
    ConnectionState _connectionState = ConnectionState::NotStarted;
};

}  // namespace ZorvikRam::Connection
