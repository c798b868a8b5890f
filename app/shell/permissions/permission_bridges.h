#pragma once

#include <memory>
#include <string_view>

#include "engine/core/enum_names.h"
#include "engine/core/event.h"

namespace Permissions {

enum class Permission { None, Location, FileRead, FileWrite, Camera, Microphone, BluetoothScan, BluetoothConnect };
ENUM_NAMES(Permission, None, Location, FileRead, FileWrite, Camera, Microphone, BluetoothScan, BluetoothConnect);

// "android.permission.CAMERA", or "Undefined".
std::string_view AndroidName(Permission permission);

enum class AuthorizationStatus { NotDetermined, Denied, Authorized };

struct PermissionRequestEventArgs {
    AuthorizationStatus Status = AuthorizationStatus::NotDetermined;

    // The user has refused, and the system will not ask again.
    bool NeverAskAgain = false;
};

// One platform's way of asking for permissions.
class INativePermissionsBridge : public Engine::Tracked {
public:
    static std::unique_ptr<INativePermissionsBridge> ForThisPlatform();

    // Answers through OnAllowed, at most once. A check never shows the system's prompt.
    virtual void GetPermission(Permission permission, bool isCheckOnly) = 0;
    virtual void OpenSettingsNative() = 0;

    // How a system whose prompts answer later hands the answer in. The others throw std::logic_error.
    virtual void SendCameraResponseReceived(bool permissionGranted);
    virtual void SendMicrophoneResponseReceived(bool permissionGranted);

    Engine::Event<const PermissionRequestEventArgs&> CameraPermissionResponseReceived;
    Engine::Event<const PermissionRequestEventArgs&> MicrophonePermissionResponseReceived;
    Engine::Event<const PermissionRequestEventArgs&> OnAllowed;
};

}  // namespace Permissions
