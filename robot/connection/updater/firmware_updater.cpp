#include "robot/connection/updater/firmware_updater.h"

#include <utility>

#include "engine/core/text.h"
#include "robot/connection/updater/firmware_updater_core_bridge.h"
#include "robot/connection/updater/sistr_constants.h"
#include "robot/link/bridge/bridge_proxy.h"

namespace ZorvikFirmwareUpdater {
namespace {

namespace Bridge = FirmwareUpdaterCoreBridge;
using namespace SistrConstants;

// By UpdaterType.
constexpr std::array kSistrValuesForUpdaterTypes{
    "", kSistrValueV1Robot, kSistrValueVune, kSistrValueJexo, kSistrValueClassic, kSistrValueJexoPlus};

// A robot chooses its own name and discovery string, and with a ';' in them could add pairs such as an image's path.
bool IsSafeToSend(const Sistr& sistr) {
    return std::ranges::none_of(sistr.Args,
                                [](const auto& each) { return Engine::Contains(each.Values.front(), ";"); });
}

}  // namespace

FirmwareUpdater::FirmwareUpdater(std::string robotName, std::string discoveryString)
    : _robotName(std::move(robotName)), _discoveryString(std::move(discoveryString)) {}

void FirmwareUpdater::Start() {
    if (_isRunning) {
        Engine::Log::Warning("Already running");
        return;
    }
    if (Engine::Trim(_robotName).empty()) {
        Engine::Log::Warning("No robot name");
        return;
    }
    Engine::Log::Info("Update Started");
    Zorvik::Bridge::BridgeProxy::FinalizeCoreBridge();
    Bridge::SistrReceived().UnsubscribeAll(this);
    Bridge::SistrReceived().Subscribe(this, &FirmwareUpdater::HandleSistr);
    Bridge::InitFirmwareUpdaterCore();
    _isRunning = true;

    if (const Sistr create = CreateMessage(); IsSafeToSend(create)) {
        Bridge::SendSistr(create);
    } else {
        // Through the queue, so that this update ends like any other: in a later step, not inside the caller.
        Engine::Log::Error("The update of {} was not started: one of its values holds a ';'", _robotName);
        Bridge::HandleSistrReceived("f:failed()");
        Bridge::HandleSistrReceived("f:destroyed()");
    }
}

void FirmwareUpdater::Stop() {
    if (std::exchange(_isRunning, false)) {
        SendWithId(kSistrNameStop);
    } else {
        Engine::Log::Info("Not running");
    }
}

void FirmwareUpdater::InterruptWait() {
    SendWithId(kSistrNameInterrupt);
}

void FirmwareUpdater::CancelFirmwareUpdate() {
    if (_nativeId) {
        SendWithId(kSistrNameCancel);
    }
}

void FirmwareUpdater::CleanUp() {
    SendWithId(kSistrNameDestroy);
}

Sistr FirmwareUpdater::CreateMessage() const {
    Sistr create{.Name = kSistrNameCreate};
    create.Set(kSistrArgName, {_robotName});
    create.Set(kSistrArgType, {kSistrValuesForUpdaterTypes.at(static_cast<size_t>(Type))});
    create.Set(kSistrArgThrottle, {std::to_string(Throttle)});
    create.Set(kSistrArgDelay, {std::to_string(Delay)});
    const std::pair<const char*, const std::string&> optionalPairs[] = {
        {kSistrArgNordicPath, NordicUpdatePath},
        {kSistrArgStPath, StUpdatePath},
        {kSistrArgAudioPath, AudioUpdatePath},
        {kSistrArgAnimationDataPath, AnimationDataPath},
        {kSistrArgAnimationDataMapPath, AnimationDataMapPath},
        {kSistrArgJexoPlusManifestHeaderPath, JexoPlusManifestHeaderPath},
        {kSistrArgJexoPlusManifestCrcTablePath, JexoPlusManifestCrcTablePath},
        {kSistrArgJexoPlusImagePath, JexoPlusImagePath},
        {kSistrArgMac, MacAddress},
        {kSistrArgDiscoveryString, _discoveryString},
    };
    for (const auto& [key, value] : optionalPairs) {
        if (!value.empty()) {
            create.Set(key, {value});
        }
    }
    return create;
}

// A message that lacks its value is passed over.
void FirmwareUpdater::HandleSistr(const Sistr& sistr) {
    const std::string& name = sistr.Name;
    if (name == kSistrNameGetBluetoothState) {
        if (const auto state = sistr.FirstValue(kSistrArgState)) {
            BluetoothStateChanged.Raise({*state == kSistrValueOn});
        }
    } else if (name == kSistrNameCreated) {
        HandleCreated(sistr.FirstValue(kSistrArgId).value_or(""));
    } else if (name == kSistrNameProgress) {
        if (const auto fraction = Engine::ParseNumber<float>(sistr.FirstValue(kSistrArgValue).value_or(""))) {
            Progress.Raise({*fraction});
        }
    } else if (name == kSistrNameSucceeded) {
        CleanUp();
        Succeeded.Raise();
    } else if (name == kSistrNameFailed) {
        CleanUp();
        Failed.Raise({});
    } else if (name == kSistrNameCancelled) {
        CleanUp();
        Cancelled.Raise();
    } else if (name == kSistrNameWaiting) {
        WaitingForInterrupt.Raise();
    } else if (name == kSistrNameDestroyed) {
        HandleDestroyed();
    }
}

void FirmwareUpdater::HandleCreated(const std::string& id) {
    if (const auto number = Engine::ParseNumber<int>(id)) {
        Engine::Log::Info("Native id set to {}", id);
        _nativeId = number;
        SendWithId(kSistrNameStart);
    }
}

void FirmwareUpdater::HandleDestroyed() {
    Bridge::FinalFirmwareUpdaterCore();
    Bridge::SistrReceived().UnsubscribeAll(this);
    CleanedUp.Raise();
}

void FirmwareUpdater::SendWithId(std::string name) const {
    Sistr sistr{.Name = std::move(name)};
    sistr.Set(kSistrArgId, {_nativeId ? std::to_string(*_nativeId) : ""});
    Bridge::SendSistr(sistr);
}

}  // namespace ZorvikFirmwareUpdater
