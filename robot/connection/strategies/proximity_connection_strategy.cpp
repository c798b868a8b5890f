/*
 * Gathers signal readings for a while, then connects the robot with the best mean. The manager
 * offers each sighting to IsToyConnectionAllowed, which only records it; EachFrame watches the
 * clocks and hands over to ProcessResults. Outcomes come back through MarkConnectionFinished,
 * which either starts another search for the same robot or ends the flow. The attempt count and
 * the chosen name outlive a single search, and together they tell a first search from a retry.
 */
#include "robot/connection/strategies/proximity_connection_strategy.h"

#include "engine/device/device.h"
#include "engine/scene/world.h"
#include "robot/connection/app_toy_box_singleton.h"
#include "robot/link/utilities/zorvik_utilities.h"

namespace ZorvikRam::Connection {

using Proximity = ProximityConnectionStrategyBehaviour;

REGISTER_COMPONENT(ProximityConnectionStrategyBehaviour);

void Proximity::Describe(Engine::Schema<Proximity>& schema) {
    schema.Base<ScreenConnectionStrategy>()
        .Field("minimumScanDuration", &Proximity::_minimumScanDuration)
        .Field("maximumIosScanDuration", &Proximity::_maximumIosScanDuration)
        .Field("maximumAndroidScanDuration", &Proximity::_maximumAndroidScanDuration)
        .Field("maxRetryAttemptNumber", &Proximity::_maxRetryAttemptNumber);
}

void Proximity::EnableConnecting() {
    _toyToConnectTo.clear();
    _connectionAttemptCount = 0;
    ResetTimedOutCount();
    ScreenConnectionStrategy::EnableConnecting();
}

void Proximity::StartedLookingForToys() {
    SetConnectionState(ConnectionState::LookingForToys);
    _elapsedScanTime = 0;
    _elapsedTimeSinceRobotDiscovered = 0;
    _discoveredToyRssiValues.clear();
    _sightingsOf.clear();
    // Retries leave the clock running, so the reported time covers the whole flow from the first
    // search.
    if (_connectionAttemptCount == 0) {
        StartClock();
    }
}

bool Proximity::IsToyConnectionAllowed(const std::string& name, ToyTypes type, const std::string&, int rssi) {
    Engine::Log::Info("<color=fuchsia>Handling discovery of {} {}</color>", ToString(type), name);
    // On a retry the earlier choice is still set, and sightings of other robots are ignored.
    if (_toyToConnectTo.empty() || _toyToConnectTo == name) {
        // The map holds an index into the vector, read before the push below fills that place: the
        // first robot gets 0, the second 1. A name already known keeps its index.
        const auto [seen, first] = _sightingsOf.try_emplace(name, _discoveredToyRssiValues.size());
        if (first) {
            _discoveredToyRssiValues.push_back({name});
        }
        Sightings& sightings = _discoveredToyRssiValues[seen->second];
        // Readings of -60 and -50 leave a sum of -110 and a count of 2, a mean of -55. The count
        // is at least 1 once an entry is stored, so MeanRssi never divides by zero.
        sightings = {name, sightings.rssiSum + rssi, sightings.count + 1};
    }
    // Always a refusal, even for the best robot: the connection is made later, by ProcessResults.
    return false;
}

void Proximity::ClearConnectionState() {
    _discoveredToyRssiValues.clear();
    _sightingsOf.clear();
    ScreenConnectionStrategy::ClearConnectionState();
}

void Proximity::EachFrame() {
    if (GetConnectionState() != ConnectionState::LookingForToys) {
        return;
    }
    const bool nothingSeen = _discoveredToyRssiValues.empty();
    _elapsedScanTime += Engine::Time::Delta();
    _elapsedTimeSinceRobotDiscovered += nothingSeen ? 0 : Engine::Time::Delta();
    // The long limit applies only while nothing has been seen. With the default 5 s, a robot first
    // seen after 8 s is chosen at about 13 s, even where the limit is 10 s.
    if ((nothingSeen && _elapsedScanTime >= MaximumScanDuration()) ||
        _elapsedTimeSinceRobotDiscovered >= _minimumScanDuration) {
        ProcessResults();
    }
}

void Proximity::ProcessResults() {
    if (!_discoveredToyRssiValues.empty()) {
        // Of equals this is the one seen first.
        const std::string name = std::ranges::max_element(_discoveredToyRssiValues, {}, &Sightings::MeanRssi)->name;
        // Leaving LookingForToys keeps EachFrame from choosing again while the connection is under
        // way.
        SetConnectionState(ConnectionState::ConnectingToToys);
        _toyToConnectTo = name;
        ++_connectionAttemptCount;
        ConnectingToToy.Raise(name);
        Connect(name);
    } else if (_connectionAttemptCount == 0) {
        // An empty first search ends in this state alone, and ConnectionFinished is not raised.
        SetConnectionState(ConnectionState::NoToysFound);
        AppToyBoxSingleton::Instance()->StopLooking();
    } else {
        // A retry that sees nothing is final. The count is put past the limit so that
        // MarkConnectionFinished does not search again: with 2 retries, 3 <= 2 is false.
        _connectionAttemptCount = _maxRetryAttemptNumber + 1;
        const std::string name = _toyToConnectTo;
        MarkConnectionFinished(ConnectionResult::Failed, name, Zorvik::Utilities::ZorvikUtilities::TypeFromName(name));
    }
}

void Proximity::Listen(AppToyBoxSingleton& manager) {
    ScreenConnectionStrategy::Listen(manager);
    manager.ToyPutAway.Subscribe(this, [this](const auto& args) {
        if (args.Toy->Name() == _toyToConnectTo) {
            MarkConnectionFinished(ConnectionResult::Failed, args.Toy->Name(), args.Toy->ToyType());
        }
    });
}

void Proximity::MarkConnectionFinished(ConnectionResult result, const std::string& name, ToyTypes type) {
    if (GetConnectionState() == ConnectionState::Finished) {
        return;
    }
    EndSearch();
    // Only a plain failure is retried. With 2 retries, failures at counts 1 and 2 search again,
    // and the one at 3 ends the flow with 3 attempts reported.
    if (result == ConnectionResult::Failed && _connectionAttemptCount <= _maxRetryAttemptNumber) {
        Engine::Log::Info(
            "<color=fuchsia>ProximityConnectionStrategyBehaviour.MarkConnectionFinished - reattempting to connect to "
            "{} - attempt {} of {}</color>",
            name, _connectionAttemptCount, _maxRetryAttemptNumber);
        AppToyBoxSingleton::Instance()->StartLooking(this);
        return;
    }
    // Reset ahead of the report, so a ConnectionFinished handler must take the number from the
    // event, as ConnectionAttempt() is 0 by then.
    const int attempts = std::exchange(_connectionAttemptCount, 0);
    _toyToConnectTo.clear();
    SetConnectionState(ConnectionState::Finished);
    Report(type, result, attempts);
}

float Proximity::MaximumScanDuration() const {
    const bool isIos = Engine::Use<Engine::Device>().GetPlatform() == Engine::Platform::iOS;
    return isIos ? _maximumIosScanDuration : _maximumAndroidScanDuration;
}

}  // namespace ZorvikRam::Connection
