#pragma once

#include "robot/connection/helpers/countdown_action.h"
#include "robot/connection/strategies/screen_connection_strategy.h"

namespace ZorvikRam::Connection {

// For classic Bluetooth: after a fixed time, connects the only robot that was found or leaves the choice to the user.
class ClassicConnectionStrategy final : public ScreenConnectionStrategy {
public:
    static void Describe(Engine::Schema<ClassicConnectionStrategy>& schema);

    // The classic robots of the current scan, each once, in the order in which they were first seen.
    static std::vector<std::string> DiscoveredToyNames();

    void StartedLookingForToys() override;
    bool IsToyConnectionAllowed(const std::string& name, ToyTypes type, const std::string& discoveryString,
                                int rssi) override;
    void ClearConnectionState() override;

private:
    void WhenCreated() override;
    void SetConnectionState(ConnectionState state) override;
    void MarkConnectionFinished(ConnectionResult result, const std::string& name, ToyTypes type) override;
    void SetUpTimer(Helpers::CountdownAction& timer, float seconds, fmt::format_string<float> elapsedText);
    void CheckClassicBotResults();
    void StopTimers();

    float _iosClassicScanTimeout = 5;
    float _androidClassicScanTimeout = 10;
    Helpers::CountdownAction _platformTimeout;
    Helpers::CountdownAction _discoveryTimeout;
};

}  // namespace ZorvikRam::Connection
