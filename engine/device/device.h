#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/enum_names.h"
#include "engine/core/regular_file.h"
#include "engine/core/temporary_folder.h"
#include "engine/scene/system.h"

namespace Engine {

template <class T>
class Schema;

// Editor is any machine that is no phone.
enum class Platform { Android, iOS, Editor };
ENUM_NAMES(Platform, Android, iOS, Editor);

// What the user says when the system asks for a permission.
enum class PermissionAnswer { Allow, Refuse, RefuseForGood };
ENUM_NAMES(PermissionAnswer, Allow, Refuse, RefuseForGood);

// The phone that the app believes it runs on. The settings file can give any of it.
struct DeviceProfile {
    static void Describe(Schema<DeviceProfile>& schema);

    Platform platform = Platform::Android;
    int apiLevel = 33;
    std::string model = "Bench Phone";
    std::string locale = "en_US";
    float dpi = 320;
    bool is64Bit = true;
    bool gyroscope = true;

    // By the last part of the permission's name: RECORD_AUDIO. Those not listed are allowed.
    std::map<std::string, PermissionAnswer> permissions;

    // The packages of other apps on the phone.
    std::vector<std::string> installedApps;
};

// All that a host tells the device. The defaults suit a test.
struct DeviceSetup {
    DeviceProfile profile;

    // The addresses and keys of web services, by name.
    std::map<std::string, std::string> services;

    // Where the app keeps its files. Without one they are temporary, and the preferences are kept in memory.
    std::filesystem::path profileFolder;

    // The app's read-only files. Without one it is the folder "package" beside the program.
    std::filesystem::path packageFolder;

    std::string appVersion = "1.0.0";
    int versionCode = 1;

    // With no user at the screen, addresses are recorded but not opened, and frames wait a little for the network.
    bool headless = true;
};

// Another copy of the app runs on the profile folder. Nothing in the folder has been changed.
class ProfileInUse : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

// Facts about the phone and the installed app.
class Device final : public System {
public:
    static constexpr int kNeverSleep = -1;
    static constexpr int kSystemSleepTimeout = -2;

    // The file in the profile folder that a running copy of the app keeps locked.
    static constexpr std::string_view kLockFile = "in-use.lock";

    // Called once, before the first scene. Throws if the profile folder cannot be written, and ProfileInUse if
    // another copy of the app has it: one copy's values would overwrite the other's. The folder is the app's until
    // this system goes, or the process ends in any way.
    void Configure(DeviceSetup setup);

    // The host and tests may change it at any time.
    DeviceProfile& Profile() { return _setup.profile; }
    Platform GetPlatform() const { return _setup.profile.platform; }
    bool IsHeadless() const { return _setup.headless; }

    // The English name of the locale's language: "Polish", "ChineseTraditional", or "Unknown".
    std::string SystemLanguage() const;

    // Android's "persist.sys.locale" and "ro.product.locale"; any other is empty. Nothing on another platform.
    std::optional<std::string> SystemProperty(std::string_view name) const;

    const std::string& AppVersion() const { return _setup.appVersion; }
    int VersionCode() const { return _setup.versionCode; }

    const std::filesystem::path& ProfileFolder();
    std::filesystem::path PackageFolder() const;

    // Empty unless the settings give it.
    std::string Service(const std::string& name) const;
    void SetService(const std::string& name, std::string value) { _setup.services[name] = std::move(value); }

    // Seconds, or one of the two constants.
    int SleepTimeout() const { return _sleepTimeout; }
    void SetSleepTimeout(int timeout) { _sleepTimeout = timeout; }

private:
    DeviceSetup _setup;
    // Made when a run that names no profile folder first asks for one.
    std::optional<TemporaryFolder> _temporaryProfile;
    FileHandle _profileLock;
    int _sleepTimeout = kSystemSleepTimeout;
};

}  // namespace Engine
