#include "engine/core/temporary_folder.h"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Engine {
namespace {

constexpr std::string_view kPrefix = "zorvik-";
constexpr std::string_view kRandomPart = "XXXXXX";

std::filesystem::path Make(std::string_view name) {
    std::string pattern = std::filesystem::temp_directory_path() / fmt::format("{}{}{}", kPrefix, name, kRandomPart);
    if (!mkdtemp(pattern.data())) {
        throw std::system_error(errno, std::generic_category(), "cannot make " + pattern);
    }
    return pattern;
}

// Taken at once, or not at all while another process holds the folder. The lock goes with the process.
int Hold(const std::filesystem::path& folder) {
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (descriptor >= 0 && flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        close(descriptor);
        return -1;
    }
    return descriptor;
}

// Only folders of this user, of the kind's name and no link, that no process holds.
void RemoveLeftOver(const std::string& prefix) {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::temp_directory_path(), error)) {
        const std::string name = entry.path().filename().string();
        struct stat status {};
        if (!name.starts_with(prefix) || name.size() != prefix.size() + kRandomPart.size() ||
            lstat(entry.path().c_str(), &status) != 0 || !S_ISDIR(status.st_mode) || status.st_uid != geteuid()) {
            continue;
        }
        if (const int held = Hold(entry.path()); held >= 0) {
            std::filesystem::remove_all(entry.path(), error);
            close(held);
        }
    }
}

}  // namespace

TemporaryFolder::TemporaryFolder() : _path(Make("")) {}

// Made under another name and held before it takes its own, so that no other process can take it for left over.
TemporaryFolder::TemporaryFolder(std::string_view kind) {
    const std::string prefix = fmt::format("{}{}-", kPrefix, kind);
    RemoveLeftOver(prefix);
    const std::filesystem::path made = Make("new-");
    _hold = Hold(made);
    const std::string madeName = made.filename().string();
    _path = made.parent_path() / (prefix + madeName.substr(madeName.size() - kRandomPart.size()));
    std::error_code error;
    std::filesystem::rename(made, _path, error);
    if (_hold < 0 || error) {
        std::filesystem::remove_all(made, error);
        throw std::system_error(error, "cannot make " + _path.string());
    }
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
    if (_hold >= 0) {
        close(_hold);
    }
}

}  // namespace Engine
