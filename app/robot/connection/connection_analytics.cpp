/*
 * Three listeners turn connection events into analytics events, without steering the flow they
 * watch. When a connection finishes, its details are logged and kept; the firmware outcome that
 * follows is logged with the same details and a duration that has run on. Discovery counts are
 * passed on as they come, and each reconnection outcome is logged with the robot's model.
 */
#include "app/robot/connection/reconnect_to_toy_by_name.h"
#include "app/robot/firmware/firmware_flow_controller.h"
#include "engine/device/analytics.h"
#include "engine/device/device.h"
#include "engine/device/number_format.h"
#include "engine/scene/world.h"
#include "robot/connection/app_toy_box_singleton.h"
#include "robot/connection/strategies/connection_strategy_provider.h"

namespace _Vune::Scripts::Connection {

using namespace ZorvikRam::Connection;
using Engine::Analytics;
using Engine::AnalyticsProperties;
using Engine::Use;

// The names are sent as the value of "FirmwareResult", so renaming an enumerator changes the
// reported data.
enum class FirmwareResolution { AlreadyValid, UpdateSucceeded, UpdateFailed };
ENUM_NAMES(FirmwareResolution, AlreadyValid, UpdateSucceeded, UpdateFailed);

// Records how a connection flow ended, and then how its firmware check did.
class LogAnalyticsForConnectionResult final : public Engine::Component {
    using Self = LogAnalyticsForConnectionResult;

public:
    static void Describe(Engine::Schema<Self>& schema) {
        schema.Field("connectionStrategyProvider", &Self::_connectionStrategyProvider)
            .Field("firmwareFlowController", &Self::_firmwareFlowController);
    }

private:
    void FirstFrame() override {
        using enum FirmwareResolution;
        // The strategy is asked for once, here: if the provider gave out another one later, its
        // results would not be logged.
        _connectionStrategyProvider->ToyConnectionStrategy()->ConnectionFinished.Subscribe(this,
                                                                                           &Self::LogInitialResult);
        _firmwareFlowController->RobotPassedFirmwareValidation.Subscribe(this,
                                                                         [this] { LogFinalResult(AlreadyValid); });
        _firmwareFlowController->FirmwareUpdateSucceeded.Subscribe(this, [this] { LogFinalResult(UpdateSucceeded); });
        _firmwareFlowController->FirmwareUpdateFailed.Subscribe(this, [this] { LogFinalResult(UpdateFailed); });
    }

    void LogInitialResult(const ConnectionFinishedEventArgs& args) {
        // Kept because the firmware events bring no details of their own, and LogFinalResult has
        // to report the connection they belong to.
        _currentConnectionFinishedInfo = args;
        // Has to be set before Properties() is called, which measures the duration from this
        // moment.
        _connectionInfoCollectedTime = Engine::Time::RealNow();
        Use<Analytics>().LogEvent("Connection_InitialResult", Properties(), Counts());
    }

    // Counts on LogInitialResult having run for this connection, since all but the firmware result
    // comes from what it stored.
    void LogFinalResult(FirmwareResolution resolution) {
        AnalyticsProperties properties = Properties();
        properties["FirmwareResult"] = Engine::EnumName(resolution);
        Use<Analytics>().LogEvent("Connection_FinalResult", std::move(properties), Counts());
    }

    AnalyticsProperties Properties() const {
        const ConnectionFinishedEventArgs& info = _currentConnectionFinishedInfo;
        // The connection's own time plus what has passed since it was reported. With a
        // ConnectionTime of 12.5, stored at 100 and logged at 130, this gives 12.5 + 130 - 100 =
        // 42.5. For the initial result the last two nearly cancel out, which leaves about 12.5.
        const double seconds = info.ConnectionTime + Engine::Time::RealNow() - _connectionInfoCollectedTime;
        // The duration goes out as text with two decimals, formatted for the device's locale, so
        // its decimal mark can differ between users.
        return {{"InitialConnectionResult", Engine::EnumName(info.Result)},
                {"ToyType", ToString(info.ToyType)},
                {"Duration", Engine::FormatDecimal(seconds, 2, Use<Engine::Device>().Profile().locale)}};
    }

    // Read from the stored details, so the initial and the final event of one connection carry the
    // same counts.
    Engine::AnalyticsCounts Counts() const {
        return {{"NumAttempts", _currentConnectionFinishedInfo.ConnectionAttempts},
                {"NumTimedOutConnections", _currentConnectionFinishedInfo.TimedOutConnections}};
    }

    Engine::Ref<ToyConnectionStrategyProviderBehaviour> _connectionStrategyProvider;
    Engine::Ref<ZorvikVune::Firmware::FirmwareFlowController> _firmwareFlowController;
    ConnectionFinishedEventArgs _currentConnectionFinishedInfo;
    double _connectionInfoCollectedTime = 0;
};

// Records how many robots of each model a search saw.
class LogAnalyticsForDiscoveredRobots final : public Engine::Component {
    void WhenCreated() override {
        // The pairs are neither filtered nor renamed: whatever keys the manager reports become the
        // names of the event's counts.
        AppToyBoxSingleton::Instance()->ReportToyDiscoveryCounts.Subscribe(this, [](const auto& counts) {
            Use<Analytics>().LogEvent("Connection_NumRobotsFound", {}, {counts.begin(), counts.end()});
        });
    }
};

// Records the outcome of each attempt to get a lost robot back.
class LogAnalyticsForAutoReconnectionResult final : public Engine::Component {
public:
    static void Describe(Engine::Schema<LogAnalyticsForAutoReconnectionResult>& schema) {
        schema.Field("toyReconnecter", &LogAnalyticsForAutoReconnectionResult::_toyReconnecter);
    }

private:
    void FirstFrame() override {
        _toyReconnecter->Reconnected.Subscribe(this, [this] { LogResult("Succeeded"); });
        _toyReconnecter->FailedToReconnect.Subscribe(this, [this] { LogResult("Failed"); });
    }

    void LogResult(const char* result) const {
        // The two events bring no model, so the reconnecter is asked for it when the outcome
        // arrives. This relies on its last attempt still being the one that has just ended.
        const std::string model = ToString(_toyReconnecter->ToyTypeOfLastAttemptedReconnection());
        Use<Analytics>().LogEvent("AutoReconnection", {{"Result", result}, {"ToyType", model}});
    }

    Engine::Ref<ReconnectToToyByNameBehaviour> _toyReconnecter;
};

REGISTER_COMPONENT(LogAnalyticsForConnectionResult);
REGISTER_COMPONENT(LogAnalyticsForDiscoveredRobots);
REGISTER_COMPONENT(LogAnalyticsForAutoReconnectionResult);

}  // namespace _Vune::Scripts::Connection
