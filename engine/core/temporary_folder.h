#pragma once

#include <filesystem>
#include <string_view>

namespace Engine {

// A new, empty folder that is removed with all in it when this goes.
class TemporaryFolder {
public:
    TemporaryFolder();

    // One of a kind that is held by this process for as long as it lasts. What a process that was killed left of
    // that kind, which nothing holds any longer, is removed first.
    explicit TemporaryFolder(std::string_view kind);

    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
    // Open on the folder, and locked, while one of a kind is held.
    int _hold = -1;
};

}  // namespace Engine
