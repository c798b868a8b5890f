#pragma once

#include <memory>
#include <vector>

#include "app/shell/permissions/permission_bridges.h"
#include "engine/scene/component.h"

namespace Permissions {

// Asks for one permission, and raises one of three events. On Android it has done so when GetPermission returns.
class NativePermissions final : public Engine::Component {
public:
    static void Describe(Engine::Schema<NativePermissions>& schema);

    void GetPermission();
    void OpenSettingsNative() { Instance().OpenSettingsNative(); }

    Engine::WiredEvent<> OnAllowed;
    Engine::WiredEvent<> OnDenied;
    Engine::WiredEvent<> OnNeverAskAgain;

private:
    INativePermissionsBridge& Instance();
    void OnAnswer(const PermissionRequestEventArgs& answer);

    Permission _permission = Permission::None;
    bool _isCheckOnly = false;

    // The outcome on a machine that is no phone.
    bool _inEditorState = true;
    bool _inEditorDontAskAgainState = false;

    std::unique_ptr<INativePermissionsBridge> _instance;
};

// Once switched on, raises its event when the app gets the focus back with all of its permissions granted. It starts
// off: a screen switches it on when it sends the user to the system's settings, so that coming back goes on.
class InvokeEventIfPermissionsGrantedOnUnbackgroundedBehaviour final : public Engine::Component {
public:
    static void Describe(Engine::Schema<InvokeEventIfPermissionsGrantedOnUnbackgroundedBehaviour>& schema);

    // The re-check's own switch, which data reaches as `SetEnabled` too; the component's is left alone.
    void SetEnabled(bool enabled) { _enabled = enabled; }

private:
    void WhenFocusChanged(bool focused) override;

    std::vector<Permission> _permissions;
    Engine::WiredEvent<> _permissionsGranted;
    bool _enabled = false;
};

}  // namespace Permissions
