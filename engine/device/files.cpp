/*
 * Reads, writes, moves and removes files, and tells of failure by return value and error code. The
 * free functions do the bare work; the operations of Files that the fault hook can stop ask it
 * first, then go on to them or to std::filesystem. Overloads without an error argument pass a
 * local one and drop it. Only Files::Write also tells Storage when a write failed for lack of
 * space.
 */
#include "engine/device/files.h"

#include <fcntl.h>

#include "engine/core/log.h"
#include "engine/device/storage.h"
#include "engine/scene/world.h"

namespace Engine {

std::optional<std::string> ReadFile(const std::filesystem::path& file, size_t limit) {
    std::error_code ignored;
    return ReadFile(file, limit, ignored);
}

std::optional<std::string> ReadFile(const std::filesystem::path& file, size_t limit, std::error_code& error) {
    auto bytes = ReadRegularFile(file, error, limit);
    if (error == FileError::TooLarge) {
        Log::Warning("{} is larger than the {} KB that the app reads of such a file, so it is not read", file.string(),
                     limit / 1024);
    }
    return bytes;
}

bool WriteFile(const std::filesystem::path& file, std::string_view bytes) {
    std::error_code ignored;
    return WriteFile(file, bytes, ignored);
}

bool WriteFile(const std::filesystem::path& file, std::string_view bytes, std::error_code& error) {
    // The result is read from error at the end, so one left over from an earlier call has to go
    // first.
    error.clear();
    // create_directories gives false for a folder that is already there as well as for a failure,
    // so error has to tell them apart. A bare name such as "a.txt" has no parent and skips this.
    if (!file.parent_path().empty() && !std::filesystem::create_directories(file.parent_path(), error) && error) {
        return false;
    }
    const FileHandle handle = OpenRegularFile(file, O_WRONLY | O_CREAT | O_TRUNC, error);
    if (handle) {
        WriteAll(handle, bytes, error);
    }
    return !error;
}

bool Files::Exists(const std::filesystem::path& path) const {
    std::error_code ignored;
    return std::filesystem::exists(path, ignored);
}

bool Files::IsFolder(const std::filesystem::path& path) const {
    std::error_code ignored;
    return std::filesystem::is_directory(path, ignored);
}

std::optional<std::string> Files::Read(const std::filesystem::path& file, size_t limit) {
    std::error_code ignored;
    return Read(file, limit, ignored);
}

std::optional<std::string> Files::Read(const std::filesystem::path& file, size_t limit, std::error_code& error) {
    if (Fails()) {
        error = std::make_error_code(std::errc::io_error);
        return std::nullopt;
    }
    return ReadFile(file, limit, error);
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
    if (WriteFile(file, bytes, error)) {
        return true;
    }
    if (Storage::MeansFull(error)) {
        // Only the last part of the path is passed on: "save.dat" for "a/b/save.dat".
        Use<Storage>().ReportFull(file.filename().string());
    }
    return false;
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
    // The rename alone decides the result, as it sets error anew. If the folders could not be
    // made, it fails for want of them.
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
    // The count that this returns is 0 for a missing path, which is no failure, so error alone
    // tells the result.
    std::filesystem::remove_all(path, error);
    return !error;
}

}  // namespace Engine
