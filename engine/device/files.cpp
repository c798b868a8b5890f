#include "engine/device/files.h"

#include <cerrno>
#include <fstream>

namespace Engine {

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    if (error) {
        return std::nullopt;
    }
    std::string bytes(size, '\0');
    if (!std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes))) {
        return std::nullopt;
    }
    return bytes;
}

bool WriteFile(const std::filesystem::path& file, std::string_view bytes) {
    std::error_code ignored;
    return WriteFile(file, bytes, ignored);
}

bool WriteFile(const std::filesystem::path& file, std::string_view bytes, std::error_code& error) {
    error.clear();
    if (!file.parent_path().empty() && !std::filesystem::create_directories(file.parent_path(), error) && error) {
        return false;
    }
    errno = 0;
    std::ofstream stream(file, std::ios::binary);
    if (stream) {
        stream.write(bytes.data(), std::ssize(bytes));
        stream.close();
    }
    if (!stream) {
        error.assign(errno != 0 ? errno : EIO, std::generic_category());
    }
    return !error;
}

bool Files::Exists(const std::filesystem::path& path) const {
    std::error_code ignored;
    return std::filesystem::exists(path, ignored);
}

std::optional<std::string> Files::Read(const std::filesystem::path& file) {
    return Fails() ? std::nullopt : ReadFile(file);
}

bool Files::Write(const std::filesystem::path& file, std::string_view bytes) {
    std::error_code ignored;
    return Write(file, bytes, ignored);
}

bool Files::Write(const std::filesystem::path& file, std::string_view bytes, std::error_code& error) {
    if (Fails()) {
        error = std::make_error_code(std::errc::io_error);
        return false;
    }
    return WriteFile(file, bytes, error);
}

bool Files::Move(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::error_code ignored;
    return Move(from, to, ignored);
}

bool Files::Move(const std::filesystem::path& from, const std::filesystem::path& to, std::error_code& error) {
    if (Fails()) {
        error = std::make_error_code(std::errc::io_error);
        return false;
    }
    std::filesystem::create_directories(to.parent_path(), error);
    std::filesystem::rename(from, to, error);
    return !error;
}

bool Files::Remove(const std::filesystem::path& path) {
    std::error_code ignored;
    return Remove(path, ignored);
}

bool Files::Remove(const std::filesystem::path& path, std::error_code& error) {
    if (Fails()) {
        error = std::make_error_code(std::errc::io_error);
        return false;
    }
    std::filesystem::remove_all(path, error);
    return !error;
}

}  // namespace Engine
