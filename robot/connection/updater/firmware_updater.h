#pragma once

#include <optional>
#include <string>

#include "engine/core/event.h"
#include "robot/connection/updater/sistr.h"

namespace ZorvikFirmwareUpdater {

enum class UpdaterType { None, V1Robot, Vune, Jexo, Classic, JexoPlus };

struct ProgressEventArgs {
    float Progress = 0;  // 0 to 1.
};

// The updater's reason is not read: it is always 0.
struct FailedEventArgs {
    int Reason = 0;
};

struct BluetoothStateChangedArgs {
    bool Enabled = false;
};

// One update of one robot. It ends with Succeeded, Failed or Cancelled, and then CleanedUp, inside which it may be
// destroyed. Starting stops the robot link, and starting that again is the caller's task.
class FirmwareUpdater final : public Engine::Tracked {
public:
    FirmwareUpdater(std::string robotName, std::string discoveryString);

    void Start();
    void Stop();
    void InterruptWait();

    // Does nothing until the native updater has answered the start.
    void CancelFirmwareUpdate();
    void CleanUp();

    // Stays true after the outcome.
    bool IsRunning() const { return _isRunning; }

    // What Start sends. Paths are absolute; what is empty is left out.
    UpdaterType Type = UpdaterType::None;
    int Throttle = 12;
    int Delay = 10;
    std::string NordicUpdatePath;
    std::string StUpdatePath;
    std::string AudioUpdatePath;
    std::string AnimationDataPath;
    std::string AnimationDataMapPath;
    std::string JexoPlusManifestHeaderPath;
    std::string JexoPlusManifestCrcTablePath;
    std::string JexoPlusImagePath;
    std::string MacAddress;

    Engine::Event<const ProgressEventArgs&> Progress;
    Engine::Event<> Succeeded;
    Engine::Event<const FailedEventArgs&> Failed;
    Engine::Event<> Cancelled;
    Engine::Event<> WaitingForInterrupt;
    Engine::Event<const BluetoothStateChangedArgs&> BluetoothStateChanged;
    Engine::Event<> CleanedUp;

private:
    Sistr CreateMessage() const;
    void HandleSistr(const Sistr& sistr);
    void HandleCreated(const std::string& id);
    void HandleDestroyed();
    void SendWithId(std::string name) const;

    std::string _robotName;
    std::string _discoveryString;
    std::optional<int> _nativeId;
    bool _isRunning = false;
};

}  // namespace ZorvikFirmwareUpdater
