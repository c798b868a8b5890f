#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

namespace Engine {

// An open file of the system, closed when this goes.
class FileHandle {
public:
    FileHandle() = default;
    explicit FileHandle(int descriptor) : _descriptor(descriptor) {}
    FileHandle(FileHandle&& other) noexcept : _descriptor(std::exchange(other._descriptor, -1)) {}
    FileHandle& operator=(FileHandle&& other) noexcept;
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    ~FileHandle();

    int Descriptor() const { return _descriptor; }
    explicit operator bool() const { return _descriptor >= 0; }

    // For code that has to reach the file where no object can be: a signal handler.
    int Release() { return std::exchange(_descriptor, -1); }

private:
    int _descriptor = -1;
};

// The most that the app reads of any one file into memory. Readers of files that are smaller by nature pass less.
constexpr size_t kMaxFileBytes = 64 * 1024 * 1024;

// What OpenRegularFile and ReadRegularFile refuse.
enum class FileError { NotRegular = 1, TooLarge };
const std::error_category& FileErrorCategory();
inline std::error_code make_error_code(FileError error) {
    return {static_cast<int>(error), FileErrorCategory()};
}

// Opens with open(2)'s flags, and keeps the file from programs that this one starts. Anything but a regular file is
// refused at once: a FIFO would hold the open or the first read until some other process came, which could be never,
// and a device or a folder is no file of ours. An empty handle comes with the error.
FileHandle OpenRegularFile(const std::filesystem::path& file, int flags, std::error_code& error);

// Writes every byte, as often as the system takes only some.
bool WriteAll(const FileHandle& handle, std::string_view bytes, std::error_code& error);

// Hands a regular file's bytes to `piece` a chunk at a time, and says whether it read them all. One larger than the
// limit is refused before any of it is read, and so is one that grows past it while it is read.
bool ReadRegularFileInPieces(const std::filesystem::path& file, std::error_code& error, std::uintmax_t limit,
                             const std::function<void(std::string_view)>& piece);

// A regular file's bytes, or the error, as ReadRegularFileInPieces reads them.
std::optional<std::string> ReadRegularFile(const std::filesystem::path& file, std::error_code& error,
                                           size_t limit = kMaxFileBytes);

}  // namespace Engine

template <>
struct std::is_error_code_enum<Engine::FileError> : std::true_type {};
