/*
 * Answers permission checks and requests from the device profile, which SetAnswer changes while
 * the app runs.
 */
#include "engine/device/permissions.h"

#include "engine/scene/world.h"

namespace Engine {
namespace {

std::string LastPart(std::string_view name) {
    // "android.permission.CAMERA" gives "CAMERA". Without a dot, npos + 1 wraps to 0 and the whole
    // name is kept.
    return std::string(name.substr(name.rfind('.') + 1));
}

PermissionAnswer AnswerTo(std::string_view name) {
    const auto& answers = Use<Device>().Profile().permissions;
    const auto answer = answers.find(LastPart(name));
    // A permission the profile does not list is allowed.
    return answer == answers.end() ? PermissionAnswer::Allow : answer->second;
}

}  // namespace

PermissionStatus Permissions::Check(std::string_view name) const {
    return AnswerTo(name) == PermissionAnswer::Allow ? PermissionStatus::Granted : PermissionStatus::ShouldAsk;
}

PermissionStatus Permissions::Request(std::string_view name) {
    return AnswerTo(name) == PermissionAnswer::RefuseForGood ? PermissionStatus::Denied : Check(name);
}

void Permissions::OpenAppSettings() {
    AppSettingsOpened.Raise();
}

void Permissions::SetAnswer(std::string_view name, PermissionAnswer answer) {
    // Stored under the short name, the one AnswerTo looks up.
    Use<Device>().Profile().permissions[LastPart(name)] = answer;
}

}  // namespace Engine
