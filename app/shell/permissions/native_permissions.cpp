/*
 * Asks for a permission through a bridge for the platform and turns the answer into one of three
 * events. A second component checks a list of permissions whenever the app regains focus, without
 * asking the user.
 */
#include "app/shell/permissions/native_permissions.h"

#include <algorithm>

#include "engine/device/permissions.h"
#include "engine/scene/world.h"

namespace Permissions {

REGISTER_COMPONENT(NativePermissions);
REGISTER_COMPONENT(InvokeEventIfPermissionsGrantedOnUnbackgroundedBehaviour);

void NativePermissions::Describe(Engine::Schema<NativePermissions>& schema) {
    schema.Field("permission", &NativePermissions::_permission)
        .Field("isCheckOnly", &NativePermissions::_isCheckOnly)
        .Field("onAllowed", &NativePermissions::OnAllowed)
        .Field("onDenied", &NativePermissions::OnDenied)
        .Field("onNeverAskAgain", &NativePermissions::OnNeverAskAgain)
        .Field("inEditorState", &NativePermissions::_inEditorState)
        .Field("inEditorDontAskAgainState", &NativePermissions::_inEditorDontAskAgainState)
        .Operation("GetPermission", &NativePermissions::GetPermission)
        .Operation("OpenSettingsNative", &NativePermissions::OpenSettingsNative);
}

// With no permission set, no event is raised.
void NativePermissions::GetPermission() {
    if (_permission == Permission::None) {
        return;
    }
    // Removing first keeps a single subscription when this is called again before an answer, so
    // one answer raises one event. Subscribing must come before the request, as the answer can
    // arrive within that call.
    Instance().OnAllowed.Unsubscribe(this, &NativePermissions::OnAnswer);
    Instance().OnAllowed.Subscribe(this, &NativePermissions::OnAnswer);
    Instance().GetPermission(_permission, _isCheckOnly);
}

// The bridge is made on first use and kept, because the subscription for the answer lives on it.
INativePermissionsBridge& NativePermissions::Instance() {
    if (!_instance) {
        _instance = INativePermissionsBridge::ForThisPlatform();
    }
    return *_instance;
}

// The bridge's OnAllowed brings refusals too; the answer's status tells them apart.
void NativePermissions::OnAnswer(const PermissionRequestEventArgs& answer) {
    Instance().OnAllowed.Unsubscribe(this, &NativePermissions::OnAnswer);
    const bool inEditor = Engine::Use<Engine::Device>().GetPlatform() == Engine::Platform::Editor;
    // In the editor the two fields replace the answer: _inEditorState true gives OnAllowed, and
    // false gives OnNeverAskAgain or OnDenied, depending on the other field.
    if (inEditor ? _inEditorState : answer.Status == AuthorizationStatus::Authorized) {
        OnAllowed.Invoke();
    } else if (inEditor ? _inEditorDontAskAgainState : answer.NeverAskAgain) {
        OnNeverAskAgain.Invoke();
    } else {
        OnDenied.Invoke();
    }
}

void InvokeEventIfPermissionsGrantedOnUnbackgroundedBehaviour::Describe(
    Engine::Schema<InvokeEventIfPermissionsGrantedOnUnbackgroundedBehaviour>& schema) {
    using Self = InvokeEventIfPermissionsGrantedOnUnbackgroundedBehaviour;
    schema.Field("permissions", &Self::_permissions)
        .Field("permissionsGranted", &Self::_permissionsGranted)
        .Operation("SetEnabled", &Self::SetEnabled);
}

void InvokeEventIfPermissionsGrantedOnUnbackgroundedBehaviour::WhenFocusChanged(bool focused) {
    const auto isGranted = [](Permission permission) {
        // None asks for nothing, so it counts as granted and does not hold up the rest of the
        // list.
        return permission == Permission::None ||
               Engine::Use<Engine::Permissions>().Check(AndroidName(permission)) == Engine::PermissionStatus::Granted;
    };
    // Both this re-check's switch and the component's own must be on. An empty list passes. The
    // switch stays on afterwards, so the next return of focus can raise the event again.
    if (focused && _enabled && IsEnabled() && std::ranges::all_of(_permissions, isGranted)) {
        _permissionsGranted.Invoke();
    }
}

}  // namespace Permissions
