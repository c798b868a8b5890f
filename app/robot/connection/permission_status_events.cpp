/*
 * Requests a native permission and turns the first answer into one of three wired events. Each
 * request listens for all three answers under one shared owner before it asks, and the answer that
 * comes first drops that owner and so the other two subscriptions.
 */
#include "app/shell/permissions/native_permissions.h"
#include "engine/device/device.h"
#include "engine/scene/world.h"

namespace _Vune::Scripts::Connection {

// Asks for a permission, and raises the event for the answer.
class InvokeEventsBasedOnPermissionsStatusBehaviour final : public Engine::Component {
    using Self = InvokeEventsBasedOnPermissionsStatusBehaviour;

public:
    static void Describe(Engine::Schema<Self>& schema) {
        schema.Field("nativePermissionsAdapter", &Self::_nativePermissionsAdapter)
            .Field("permissionsGranted", &Self::_permissionsGranted)
            .Field("permissionsDenied", &Self::_permissionsDenied)
            .Field("permissionForcefullyDenied", &Self::_permissionForcefullyDenied)
            .Field("invokeOnEnable", &Self::_invokeOnEnable)
            .Field("platformRestrictions", &Self::_platformRestrictions)
            .Operation("InvokeBasedOnPermissionStatus", &Self::InvokeBasedOnPermissionStatus);
    }

    void InvokeBasedOnPermissionStatus() {
        const Engine::Platform platform = Engine::Use<Engine::Device>().GetPlatform();
        // The editor passes whatever the list says. With only Android listed, any other device
        // platform returns here, with no request made and no event raised.
        if (!_platformRestrictions.empty() && platform != Engine::Platform::Editor &&
            std::ranges::count(_platformRestrictions, platform) == 0) {
            return;
        }
        // Replaces the owner of an earlier request that is still unanswered, which ends its
        // subscriptions, so one answer does not raise its event twice.
        _awaitingAnswer.emplace();
        Relay(_nativePermissionsAdapter->OnAllowed, _permissionsGranted);
        Relay(_nativePermissionsAdapter->OnDenied, _permissionsDenied);
        Relay(_nativePermissionsAdapter->OnNeverAskAgain, _permissionForcefullyDenied);
        // Comes last, so that an answer given during the call itself would still be heard.
        _nativePermissionsAdapter->GetPermission();
    }

private:
    void WhenEnabled() override {
        if (_invokeOnEnable) {
            InvokeBasedOnPermissionStatus();
        }
    }

    // Needs _awaitingAnswer to be filled, as it is the subscriber. The event is captured by
    // reference, which holds because the three passed in are members of this component.
    void Relay(Engine::WiredEvent<>& answer, const Engine::WiredEvent<>& event) {
        answer.Subscribe(&*_awaitingAnswer, [this, &event] {
            // Dropped before the event is raised: a listener may ask again at once, and a reset
            // afterwards would end the new request's subscriptions.
            _awaitingAnswer.reset();
            event.Invoke();
        });
    }

    Engine::Ref<Permissions::NativePermissions> _nativePermissionsAdapter;
    Engine::WiredEvent<> _permissionsGranted;
    Engine::WiredEvent<> _permissionsDenied;
    Engine::WiredEvent<> _permissionForcefullyDenied;
    bool _invokeOnEnable = false;
    // Empty for all.
    std::vector<Engine::Platform> _platformRestrictions;

    // Owns the three subscriptions, which the first answer ends.
    std::optional<Engine::Tracked> _awaitingAnswer;
};

REGISTER_COMPONENT(InvokeEventsBasedOnPermissionsStatusBehaviour);

}  // namespace _Vune::Scripts::Connection
