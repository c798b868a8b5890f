#pragma once

#include <string_view>

#include "engine/core/event.h"
#include "engine/device/device.h"

namespace Engine {

// Denied means that the system will not ask the user again.
enum class PermissionStatus { Denied, Granted, ShouldAsk };

// The system's run-time permissions, by names such as "android.permission.CAMERA". The device profile answers in the
// user's place, and at once.
class Permissions final : public System {
public:
    // Only a request tells a refusal for good from another.
    PermissionStatus Check(std::string_view name) const;
    PermissionStatus Request(std::string_view name);

    // The app's page in the system settings is the host's to show; what the user does there comes back as SetAnswer.
    void OpenAppSettings();
    Event<> AppSettingsOpened;
    void SetAnswer(std::string_view name, PermissionAnswer answer);
};

}  // namespace Engine
