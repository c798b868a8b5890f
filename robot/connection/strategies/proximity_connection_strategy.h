#pragma once

#include <unordered_map>

#include "robot/connection/strategies/screen_connection_strategy.h"

namespace ZorvikRam::Connection {

// For Bluetooth LE: listens a while, connects the robot with the strongest signal, and tries that one again if it
// fails.
class ProximityConnectionStrategyBehaviour final : public ScreenConnectionStrategy {
public:
    static void Describe(Engine::Schema<ProximityConnectionStrategyBehaviour>& schema);

    void EnableConnecting() override;
    void StartedLookingForToys() override;
    bool IsToyConnectionAllowed(const std::string& name, ToyTypes type, const std::string& discoveryString,
                                int rssi) override;
    void ClearConnectionState() override;

    // The attempt at the robot being connected, from 1; 0 while none has begun.
    int ConnectionAttempt() const { return _connectionAttemptCount; }
    int MostConnectionAttempts() const { return _maxRetryAttemptNumber + 1; }

private:
    struct Sightings {
        std::string name;
        int rssiSum = 0;
        int count = 0;

        float MeanRssi() const { return static_cast<float>(rssiSum) / static_cast<float>(count); }
    };

    void EachFrame() override;
    void Listen(AppToyBoxSingleton& manager) override;
    void MarkConnectionFinished(ConnectionResult result, const std::string& name, ToyTypes type) override;
    void ProcessResults();
    float MaximumScanDuration() const;

    // Seconds from the first sighting to the choice, and with nothing seen.
    float _minimumScanDuration = 5;
    float _maximumIosScanDuration = 10;
    float _maximumAndroidScanDuration = 20;
    int _maxRetryAttemptNumber = 2;

    // In the order in which the robots were first seen, and the place of each name there.
    std::vector<Sightings> _discoveredToyRssiValues;
    std::unordered_map<std::string, size_t> _sightingsOf;
    float _elapsedScanTime = 0;
    float _elapsedTimeSinceRobotDiscovered = 0;
    std::string _toyToConnectTo;
    int _connectionAttemptCount = 0;
};

}  // namespace ZorvikRam::Connection
