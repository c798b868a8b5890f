/*
 * Turns a request for a permission into one platform's native call and reports the outcome by
 * raising OnAllowed. ForThisPlatform picks the bridge: Android asks the engine's permission system
 * and raises its answer before GetPermission returns, iOS waits on a response event for the camera
 * and the microphone, and other platforms answer Authorized at once. Since an answer can come
 * inside the call, listeners must subscribe to OnAllowed before they call GetPermission. Refusals
 * on Android are kept in ForcefulDenials, outside the bridge, so they outlive any one bridge
 * object.
 */
#include "app/shell/permissions/permission_bridges.h"

#include <array>
#include <set>
#include <stdexcept>

#include "engine/device/permissions.h"
#include "engine/scene/world.h"

namespace Permissions {
namespace {

// The answer of the paths that allow without asking. NeverAskAgain keeps its default, false.
constexpr PermissionRequestEventArgs kAuthorized{AuthorizationStatus::Authorized};

// What has been refused for good in this run. Only a request reveals that, so checks rely on this.
struct ForcefulDenials final : Engine::System {
    std::set<Permission> groups;
};

class AndroidNativePermissionsBridge final : public INativePermissionsBridge {
    void GetPermission(Permission permission, bool isCheckOnly) override {
        // None has no system name to ask for, so it is logged and gets no answer through
        // OnAllowed.
        if (permission == Permission::None) {
            Engine::Log::Error("Permission {} is not registered, aborting", Engine::EnumName(permission));
            return;
        }
        _lastPermission = permission;
        auto& system = Engine::Use<Engine::Permissions>();
        Engine::PermissionStatus status = system.Check(AndroidName(permission));
        // Request is reached only by a real request for something not yet granted. A check stops
        // at the status that Check gave.
        if (status != Engine::PermissionStatus::Granted && !isCheckOnly) {
            status = system.Request(AndroidName(permission));
        }
        const bool granted = status == Engine::PermissionStatus::Granted;

        std::set<Permission>& denied = Engine::Use<ForcefulDenials>().groups;
        // Reading and writing files share one entry, so a refusal of FileWrite also marks
        // FileRead, and a grant of either clears both.
        const Permission group = permission == Permission::FileWrite ? Permission::FileRead : permission;
        // Only a request may add an entry. A request with any other outcome removes it, and so
        // does a check that finds the permission granted, for instance after the user changed the
        // settings. A check that finds it not granted leaves the set alone, because its status
        // cannot tell a lasting refusal from one that may be asked again.
        if (!isCheckOnly && status == Engine::PermissionStatus::Denied) {
            denied.insert(group);
        } else if (granted || !isCheckOnly) {
            denied.erase(group);
        }
        // After a request for FileWrite ended in Denied, a later check of FileRead that is not
        // granted raises Denied with NeverAskAgain true.
        OnAllowed.Raise(
            {granted ? AuthorizationStatus::Authorized : AuthorizationStatus::Denied, denied.contains(group)});
    }

    void OpenSettingsNative() override { Engine::Use<Engine::Permissions>().OpenAppSettings(); }

    void ResendPermissionRequest() {
        if (_lastPermission == Permission::None) {
            Engine::Log::Error("Null event received, permission string not set");
        } else {
            GetPermission(_lastPermission, false);
        }
    }

    Permission _lastPermission = Permission::None;
};

// A request for the camera or the microphone waits until its answer is handed in. All else is allowed.
class iOSNativePermissionsBridge final : public INativePermissionsBridge {
    using Response = Engine::Event<const PermissionRequestEventArgs&>;

    void GetPermission(Permission permission, bool isCheckOnly) override {
        if (permission != Permission::Camera && permission != Permission::Microphone) {
            OnAllowed.Raise(kAuthorized);
            return;
        }
        Response* response = permission == Permission::Camera ? &CameraPermissionResponseReceived
                                                              : &MicrophonePermissionResponseReceived;
        // Drops the subscription of an earlier request for the same permission, so that one answer
        // raises OnAllowed once and not once per request.
        response->UnsubscribeAll(this);
        response->Subscribe(this, [this, response](const PermissionRequestEventArgs& answer) {
            // Unsubscribes before raising: a listener of OnAllowed may call GetPermission again,
            // and unsubscribing afterwards would remove that new subscription too.
            response->UnsubscribeAll(this);
            OnAllowed.Raise(answer);
        });
        if (isCheckOnly) {
            OnAllowed.Raise({AuthorizationStatus::NotDetermined});
        }
    }

    void OpenSettingsNative() override {}
    void SendCameraResponseReceived(bool granted) override { Send(CameraPermissionResponseReceived, granted); }
    void SendMicrophoneResponseReceived(bool granted) override { Send(MicrophonePermissionResponseReceived, granted); }

    static void Send(const Response& response, bool granted) {
        response.Raise({granted ? AuthorizationStatus::Authorized : AuthorizationStatus::Denied});
    }
};

class EditorNativePermissionsBridge final : public INativePermissionsBridge {
    void GetPermission(Permission, bool) override { OnAllowed.Raise(kAuthorized); }
    void OpenSettingsNative() override { Engine::Log::Info("Native settings opened"); }
};

}  // namespace

std::string_view AndroidName(Permission permission) {
    // The order must match the enum Permission, since the value is used as the index: Camera is 4
    // and picks the fifth name. A new permission needs its name at the same position.
    static constexpr std::array kNames = {"Undefined",
                                          "android.permission.ACCESS_FINE_LOCATION",
                                          "android.permission.READ_EXTERNAL_STORAGE",
                                          "android.permission.WRITE_EXTERNAL_STORAGE",
                                          "android.permission.CAMERA",
                                          "android.permission.RECORD_AUDIO",
                                          "android.permission.BLUETOOTH_SCAN",
                                          "android.permission.BLUETOOTH_CONNECT"};
    const auto index = static_cast<size_t>(permission);
    // A value outside the table, even a negative one, which the cast turns into a huge index,
    // falls back to the first entry.
    return kNames[index < kNames.size() ? index : 0];
}

void INativePermissionsBridge::SendCameraResponseReceived(bool) {
    throw std::logic_error("not implemented on this platform");
}

void INativePermissionsBridge::SendMicrophoneResponseReceived(bool) {
    throw std::logic_error("not implemented on this platform");
}

std::unique_ptr<INativePermissionsBridge> INativePermissionsBridge::ForThisPlatform() {
    switch (Engine::Use<Engine::Device>().GetPlatform()) {
        case Engine::Platform::Android:
            return std::make_unique<AndroidNativePermissionsBridge>();
        case Engine::Platform::iOS:
            return std::make_unique<iOSNativePermissionsBridge>();
        default:
            return std::make_unique<EditorNativePermissionsBridge>();
    }
}

}  // namespace Permissions
