/*
 * Applies a device setup and answers questions about the device from it. Configure takes the
 * profile folder through checks in a fixed order: it must be writable, then it is locked, then
 * links that lead out of it are renamed, and only then are the preferences opened. Without a
 * profile folder, a temporary one is made on first use. The locale in the profile decides both the
 * language name and the Android property.
 */
#include "engine/device/device.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/device/preferences.h"
#include "engine/scene/world.h"

namespace Engine {
namespace {

// Plain "zh" means simplified here, so SystemLanguage has to test for traditional Chinese before
// it looks in this table.
constexpr std::pair<std::string_view, std::string_view> kLanguages[] = {
    {"ar", "Arabic"},     {"cs", "Czech"},   {"da", "Danish"},    {"de", "German"},  {"el", "Greek"},
    {"en", "English"},    {"es", "Spanish"}, {"fi", "Finnish"},   {"fr", "French"},  {"it", "Italian"},
    {"ja", "Japanese"},   {"ko", "Korean"},  {"nb", "Norwegian"}, {"nl", "Dutch"},   {"pl", "Polish"},
    {"pt", "Portuguese"}, {"ru", "Russian"}, {"sv", "Swedish"},   {"tr", "Turkish"}, {"zh", "ChineseSimplified"}};

bool IsTraditionalChinese(std::string_view locale) {
    return locale.starts_with("zh") && (Contains(locale, "Hant") || Contains(locale, "TW") || Contains(locale, "HK"));
}

void RequireWritable(const std::filesystem::path& folder) {
    std::error_code error;
    // A folder that exists already is no error here, so access then tells whether files can be
    // made in it, which takes both write and search permission.
    std::filesystem::create_directories(folder, error);
    if (!error && access(folder.c_str(), W_OK | X_OK) != 0) {
        error.assign(errno, std::generic_category());
    }
    if (error) {
        throw std::runtime_error(
            fmt::format("cannot write to the profile folder {}: {}", folder.string(), error.message()));
    }
}

// Also for a link that leads nowhere yet, which writing would make.
bool LeadsOutOf(const std::filesystem::path& link, const std::filesystem::path& folder) {
    std::error_code ignored;
    // A relative target is joined to the link's own folder, while an absolute one replaces it. The
    // weak form also resolves a path whose last parts do not exist.
    const std::filesystem::path target =
        std::filesystem::weakly_canonical(link.parent_path() / std::filesystem::read_symlink(link, ignored), ignored);
    // Compares whole parts of the paths, not letters, so /home/p2/x does not pass as inside
    // /home/p. The target lies inside only if every part of the folder was matched, which needs
    // the folder to be canonical as well.
    const auto [end, inside] = std::ranges::mismatch(folder, target);
    return end != folder.end();
}

constexpr std::string_view kSetAsideLink = ".link-";

// A link is renamed, not followed; the app then makes its own file or folder in its place.
void SetAside(const std::filesystem::path& link) {
    std::filesystem::path aside;
    std::error_code error;
    // Finds the first free number: "a.link-1", or "a.link-2" if that is taken. The status is that
    // of the link itself, so a set-aside link whose target is gone still counts as taken and is
    // not overwritten.
    for (int number = 1; aside.empty() || std::filesystem::exists(std::filesystem::symlink_status(aside)); ++number) {
        aside = fmt::format("{}{}{}", link.string(), kSetAsideLink, number);
    }
    // Read before the rename, after which nothing is left at this path. It serves the warning
    // only: the rename sets the error anew, so a failure here does not count.
    const auto target = std::filesystem::read_symlink(link, error);
    std::filesystem::rename(link, aside, error);
    if (error) {
        throw std::runtime_error(fmt::format("cannot set aside the link {}: {}", link.string(), error.message()));
    }
    Log::Warning("{} is a link to {}, out of the profile, where the app would write; it is kept as {} and not followed",
                 link.string(), target.string(), aside.filename().string());
}

// What the app writes in the profile is to stay in it: a link that leads out would have it write into another
// program's files, or a folder elsewhere.
void SetAsideLinksOut(const std::filesystem::path& folder) {
    const std::filesystem::path canonical = std::filesystem::canonical(folder);
    std::error_code error;
    // Gathered first and renamed after the walk, since changing a folder while it is being walked
    // may skip or repeat entries.
    std::vector<std::filesystem::path> links;
    for (auto entry = std::filesystem::recursive_directory_iterator(folder, error);
         !error && entry != std::filesystem::recursive_directory_iterator(); entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        // Links set aside in an earlier run still lead out. Without this they would be renamed
        // again at each start.
        const bool setAside = name.find(kSetAsideLink) != std::string::npos;
        if (entry->is_symlink() && !setAside && LeadsOutOf(entry->path(), canonical)) {
            links.push_back(entry->path());
        }
    }
    std::ranges::for_each(links, SetAside);
}

// An advisory lock, which the system lets go of when the process ends, even when it is killed.
FileHandle LockProfile(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / Device::kLockFile;
    // The lock comes before the walk over the other links, so this one file is checked by itself;
    // opening it with O_CREAT could otherwise make a file outside the profile.
    if (std::filesystem::is_symlink(file) && LeadsOutOf(file, std::filesystem::canonical(folder))) {
        SetAside(file);
    }
    std::error_code error;
    FileHandle lock = OpenRegularFile(file, O_RDWR | O_CREAT, error);
    if (!lock) {
        throw std::runtime_error(fmt::format("cannot use the profile folder {}: {}: {}", folder.string(),
                                             file.filename().string(), error.message()));
    }
    // Does not wait for the other holder. That case gets an exception type of its own, so a caller
    // can tell it from other failures.
    if (flock(lock.Descriptor(), LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK) {
            throw ProfileInUse(
                fmt::format("the profile {} is in use by another copy of the app; close that one, or "
                            "name another profile with --profile",
                            folder.string()));
        }
        throw std::runtime_error(
            fmt::format("cannot lock the profile folder {}: {}", folder.string(), std::strerror(errno)));
    }
    // The lock lasts as long as this handle keeps the file open, so the caller has to hold on to
    // it.
    return lock;
}

}  // namespace

void DeviceProfile::Describe(Schema<DeviceProfile>& schema) {
    schema.Field("platform", &DeviceProfile::platform)
        .Field("apiLevel", &DeviceProfile::apiLevel)
        .Field("model", &DeviceProfile::model)
        .Field("locale", &DeviceProfile::locale)
        .Field("dpi", &DeviceProfile::dpi)
        .Field("is64Bit", &DeviceProfile::is64Bit)
        .Field("gyroscope", &DeviceProfile::gyroscope)
        .Field("permissions", &DeviceProfile::permissions)
        .Field("installedApps", &DeviceProfile::installedApps);
}

void Device::Configure(DeviceSetup setup) {
    // A folder that this system has locked already would refuse it a second lock.
    _profileLock = {};
    if (!setup.profileFolder.empty()) {
        // Made absolute so that a later change of the working folder does not move the profile.
        setup.profileFolder = std::filesystem::absolute(setup.profileFolder);
        RequireWritable(setup.profileFolder);
        // Locked before any link is renamed, so that a profile in use by another copy is left as
        // it is.
        _profileLock = LockProfile(setup.profileFolder);
        SetAsideLinksOut(setup.profileFolder);
    }
    // Replaced only when all checks have passed; if one throws, the former setup stays.
    _setup = std::move(setup);
    if (!_setup.profileFolder.empty()) {
        // Last, so that a preferences file that was a link out of the profile has been set aside
        // by now.
        Use<Preferences>().Open(_setup.profileFolder / "preferences.db");
    }
}

std::string Device::SystemLanguage() const {
    const std::string_view locale = _setup.profile.locale;
    if (IsTraditionalChinese(locale)) {
        return "ChineseTraditional";
    }
    // "pt_BR.UTF-8" gives "pt" and so "Portuguese". A locale with none of these marks is taken
    // whole.
    const std::string_view language = locale.substr(0, locale.find_first_of("_-."));
    for (const auto& [code, name] : kLanguages) {
        if (code == language) {
            return std::string(name);
        }
    }
    return "Unknown";
}

// No value means that the platform has no such properties; an empty text means that Android does
// not know this one.
std::optional<std::string> Device::SystemProperty(std::string_view name) const {
    if (GetPlatform() != Platform::Android) {
        return std::nullopt;
    }
    if (name != "persist.sys.locale" && name != "ro.product.locale") {
        return "";
    }
    // Android writes a language tag, with the script where a language has two.
    const std::string tag = ReplaceAll(_setup.profile.locale, "_", "-");
    // "zh_TW" has become "zh-TW" and gets the script put in: "zh-Hant-TW". "zh-CN" and a tag that
    // names the script already stay as they are.
    return IsTraditionalChinese(tag) && !Contains(tag, "Hant") ? "zh-Hant" + tag.substr(2) : tag;
}

const std::filesystem::path& Device::ProfileFolder() {
    if (!_setup.profileFolder.empty()) {
        return _setup.profileFolder;
    }
    // Made once and then kept, so later calls give the same folder. It is removed along with the
    // member that holds it.
    if (!_temporaryProfile) {
        _temporaryProfile.emplace();
    }
    return _temporaryProfile->Path();
}

std::filesystem::path Device::PackageFolder() const {
    if (_setup.packageFolder.empty()) {
        // On Linux this link leads to the running program, so the default is found beside it,
        // whatever the working folder is.
        return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "package";
    }
    return std::filesystem::absolute(_setup.packageFolder);
}

// A name that is not set up gives an empty text, not an error.
std::string Device::Service(const std::string& name) const {
    const auto service = _setup.services.find(name);
    return service == _setup.services.end() ? "" : service->second;
}

}  // namespace Engine
