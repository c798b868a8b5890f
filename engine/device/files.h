#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "engine/core/regular_file.h"
#include "engine/scene/system.h"

namespace Engine {

// All of a file's bytes, if it can be read. One larger than the limit is not read, with a warning that names it.
std::optional<std::string> ReadFile(const std::filesystem::path& file, size_t limit = kMaxFileBytes);
std::optional<std::string> ReadFile(const std::filesystem::path& file, size_t limit, std::error_code& error);

// Makes the folders on the way, and replaces a file that is there. The error, if given, tells why it failed.
bool WriteFile(const std::filesystem::path& file, std::string_view bytes);
bool WriteFile(const std::filesystem::path& file, std::string_view bytes, std::error_code& error);

// The app's way to its files. Nothing throws; each operation says whether it worked.
class Files final : public System {
public:
    bool Exists(const std::filesystem::path& path) const;
    bool IsFolder(const std::filesystem::path& path) const;
    std::optional<std::string> Read(const std::filesystem::path& file, size_t limit = kMaxFileBytes);
    std::optional<std::string> Read(const std::filesystem::path& file, size_t limit, std::error_code& error);
    bool Write(const std::filesystem::path& file, std::string_view bytes);
    bool Write(const std::filesystem::path& file, std::string_view bytes, std::error_code& error);

    // These take a file or a folder with all in it. Removing what is not there works.
    bool Move(const std::filesystem::path& from, const std::filesystem::path& to);
    bool Move(const std::filesystem::path& from, const std::filesystem::path& to, std::error_code& error);
    bool Remove(const std::filesystem::path& path);
    bool Remove(const std::filesystem::path& path, std::error_code& error);

    // Asked before each read, write, move and removal, which fails if it says so: a failing disk for tests.
    void SetFault(std::function<bool()> fails) { _fails = std::move(fails); }

private:
    bool Fails() const { return _fails && _fails(); }

    std::function<bool()> _fails;
};

}  // namespace Engine
