/*
 * Lets a scan run for a while and then decides from the names it found. StartedLookingForToys
 * starts two countdowns, and each find is refused but starts the discovery one again. Whichever
 * elapses first leads to CheckClassicBotResults, which reports none or several robots, or connects
 * the only one. MarkConnectionFinished then closes the flow.
 */
#include "robot/connection/strategies/classic_connection_strategy.h"

#include "engine/device/device.h"
#include "engine/scene/world.h"
#include "robot/connection/app_toy_box_singleton.h"
#include "robot/link/debug/dlog.h"
#include "robot/link/toys/toy_box.h"

namespace ZorvikRam::Connection {

using Zorvik::Toys::ToyBox;
using Zorvik::Toys::ToyPrefix::ZorvikPrefix;

REGISTER_COMPONENT(ClassicConnectionStrategy);

void ClassicConnectionStrategy::Describe(Engine::Schema<ClassicConnectionStrategy>& schema) {
    schema.Base<ScreenConnectionStrategy>()
        .Field("iosClassicScanTimeout", &ClassicConnectionStrategy::_iosClassicScanTimeout)
        .Field("androidClassicScanTimeout", &ClassicConnectionStrategy::_androidClassicScanTimeout);
}

std::vector<std::string> ClassicConnectionStrategy::DiscoveredToyNames() {
    std::vector<std::string> names;
    const auto& infos = ToyBox::Instance().DiscoveryInfosByPrefix();
    if (const auto classic = infos.find(ZorvikPrefix); classic != infos.end()) {
        for (const auto& info : classic->second) {
            // The infos can hold a name more than once: A, B, A gives A, B.
            if (std::ranges::count(names, info.name) == 0) {
                names.push_back(info.name);
            }
        }
    }
    return names;
}

void ClassicConnectionStrategy::StartedLookingForToys() {
    _platformTimeout.Start();
    _discoveryTimeout.Start();
    SetConnectionState(ConnectionState::LookingForToys);
    // A search that follows a time-out leaves the clock alone, so that the reported time still
    // counts from the first search.
    if (ConnectionTimedOutCount() == 0) {
        StartClock();
    }
}

// Refuses every find, because CheckClassicBotResults makes the choice later. With the default
// times the platform countdown, 5 or 10 seconds, still elapses before the 20 seconds set here.
bool ClassicConnectionStrategy::IsToyConnectionAllowed(const std::string&, ToyTypes, const std::string&, int) {
    _discoveryTimeout.SetTimeSeconds(NoSignalTime());
    _discoveryTimeout.Start();
    return false;
}

void ClassicConnectionStrategy::ClearConnectionState() {
    // Stopped first, so that a countdown of the old search cannot act on the cleared state.
    StopTimers();
    ScreenConnectionStrategy::ClearConnectionState();
}

void ClassicConnectionStrategy::WhenCreated() {
    const bool isIos = Engine::Use<Engine::Device>().GetPlatform() == Engine::Platform::iOS;
    const float scanSeconds = isIos ? _iosClassicScanTimeout : _androidClassicScanTimeout;
    SetUpTimer(_platformTimeout, scanSeconds,
               "[ClassicConnectionStrategy] Platform specific timeout elapsed ({} seconds)");
    SetUpTimer(_discoveryTimeout, NoSignalTime(), "[ClassicConnectionStrategy] Discovery timeout elapsed ({} seconds)");
}

void ClassicConnectionStrategy::SetUpTimer(Helpers::CountdownAction& timer, float seconds,
                                           fmt::format_string<float> elapsedText) {
    timer.SetTimeSeconds(seconds);
    // Capturing the timer by reference requires it to live as long as its action; both callers
    // pass members of this object. The time is read on elapsing, since IsToyConnectionAllowed may
    // have changed it by then.
    timer.SetAction([this, &timer, elapsedText] {
        Zorvik::Debug::DLog::LowLevel(elapsedText, timer.TimeSeconds());
        CheckClassicBotResults();
    });
}

void ClassicConnectionStrategy::SetConnectionState(ConnectionState state) {
    // This condition only governs the log; the base makes its own comparison before it raises the
    // event.
    if (state != GetConnectionState() && ConnectionStateChanged.HasSubscribers()) {
        Engine::Log::Info("Dispatching State Changed Event : {}", Engine::EnumName(state));
    }
    ScreenConnectionStrategy::SetConnectionState(state);
}

void ClassicConnectionStrategy::CheckClassicBotResults() {
    // Stops the other countdown too, or it would decide a second time for the same search.
    StopTimers();
    // Only logged: DiscoveredToyNames then returns an empty list, and the flow goes on to
    // NoToysFound.
    if (!ToyBox::Instance().DiscoveryInfosByPrefix().contains(ZorvikPrefix)) {
        Engine::Log::Error(
            "ClassicConnectionStrategy.CheckClassicBotResults - ToyBoxInstance.DiscoveryInfosByPrefix doesn't contain "
            "the key: {}",
            ZorvikPrefix);
    }
    const auto names = DiscoveredToyNames();
    const auto connected = AppToyBoxSingleton::FirstToy();
    // A single find that is already connected counts as nothing new. With A connected, finding A
    // gives NoToysFound, finding B connects B, and finding A and B leaves the choice open.
    if (names.size() > 1) {
        SetConnectionState(ConnectionState::MultipleToysPaired);
    } else if (names.empty() || (connected && connected->Name() == names.front())) {
        SetConnectionState(ConnectionState::NoToysFound);
    } else {
        // Set before Connect, so that subscribers hear of the attempt before any result of it.
        SetConnectionState(ConnectionState::ConnectingToToys);
        Connect(names.front());
    }
}

void ClassicConnectionStrategy::MarkConnectionFinished(ConnectionResult result, const std::string&, ToyTypes type) {
    // Further results for a finished flow are dropped, which keeps it to one report.
    if (GetConnectionState() == ConnectionState::Finished) {
        return;
    }
    StopTimers();
    SetConnectionState(ConnectionState::Finished);
    EndSearch();
    // A failure in the charger is passed on as a plain failure; other results stay as they are.
    Report(type, result == ConnectionResult::FailedInCharger ? ConnectionResult::Failed : result, 1);
}

void ClassicConnectionStrategy::StopTimers() {
    _platformTimeout.Stop();
    _discoveryTimeout.Stop();
}

}  // namespace ZorvikRam::Connection
