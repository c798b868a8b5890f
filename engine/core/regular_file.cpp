/*
 * Opens, reads and writes files through POSIX descriptors, and turns away whatever is not a
 * regular file. ReadRegularFile gathers the pieces of ReadRegularFileInPieces, which opens through
 * OpenRegularFile and holds to its limit before and during the read. Failures come back in
 * `error`, as an errno value or as a FileError, and FileHandle closes the descriptor on each way
 * out.
 */
#include "engine/core/regular_file.h"

#include <array>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Engine {
namespace {

class FileErrors final : public std::error_category {
public:
    const char* name() const noexcept override { return "file"; }
    std::string message(int error) const override {
        return static_cast<FileError>(error) == FileError::TooLarge ? "it is larger than the app reads"
                                                                    : "it is not a regular file";
    }
};

constexpr size_t kReadChunkBytes = 64 * 1024;

}  // namespace

FileHandle& FileHandle::operator=(FileHandle&& other) noexcept {
    if (this != &other) {
        // The old descriptor moves into a temporary that closes it at the end of this block, and
        // `other` is left with -1, which closes nothing.
        FileHandle closed(std::exchange(_descriptor, std::exchange(other._descriptor, -1)));
    }
    return *this;
}

FileHandle::~FileHandle() {
    if (_descriptor >= 0) {
        close(_descriptor);
    }
}

const std::error_category& FileErrorCategory() {
    // Error codes compare their categories by address, so all of them have to point at this one
    // object.
    static const FileErrors category;
    return category;
}

FileHandle OpenRegularFile(const std::filesystem::path& file, int flags, std::error_code& error) {
    error.clear();
    // Without waiting: a FIFO would wait here for its other end.
    FileHandle handle(open(file.c_str(), flags | O_CLOEXEC | O_NONBLOCK, 0644));
    struct stat status {};
    if (!handle || fstat(handle.Descriptor(), &status) != 0) {
        // Opening a FIFO to write fails while nothing reads it, and a folder cannot be opened to write.
        const int failure = errno;
        // The cause is saved first because stat can overwrite errno. A missing file fails here as
        // well and keeps its ENOENT, while a folder opened to write is reported as NotRegular.
        const bool isOther = stat(file.c_str(), &status) == 0 && !S_ISREG(status.st_mode);
        error = isOther ? make_error_code(FileError::NotRegular) : std::error_code(failure, std::generic_category());
        return {};
    }
    // A FIFO opened to read gets this far, since without waiting its open succeeds.
    if (!S_ISREG(status.st_mode)) {
        error = FileError::NotRegular;
        return {};
    }
    // A regular file never waits, but what reads and writes it should not see the flag.
    if (fcntl(handle.Descriptor(), F_SETFL, fcntl(handle.Descriptor(), F_GETFL) & ~O_NONBLOCK) != 0) {
        error.assign(errno, std::generic_category());
        return {};
    }
    return handle;
}

bool WriteAll(const FileHandle& handle, std::string_view bytes, std::error_code& error) {
    error.clear();
    while (!bytes.empty()) {
        const ssize_t count = write(handle.Descriptor(), bytes.data(), bytes.size());
        if (count < 0 && errno != EINTR) {
            error.assign(errno, std::generic_category());
            return false;
        }
        // An interrupted write gives -1, which counts as 0 here: nothing is dropped, and the loop
        // tries the same bytes again.
        bytes.remove_prefix(static_cast<size_t>(std::max<ssize_t>(count, 0)));
    }
    return true;
}

bool ReadRegularFileInPieces(const std::filesystem::path& file, std::error_code& error, std::uintmax_t limit,
                             const std::function<void(std::string_view)>& piece) {
    const FileHandle handle = OpenRegularFile(file, O_RDONLY, error);
    if (!handle) {
        return false;
    }
    struct stat status {};
    if (fstat(handle.Descriptor(), &status) != 0) {
        error.assign(errno, std::generic_category());
        return false;
    }
    if (static_cast<std::uintmax_t>(status.st_size) > limit) {
        error = FileError::TooLarge;
        return false;
    }
    std::array<char, kReadChunkBytes> chunk{};
    for (std::uintmax_t total = 0;;) {
        const ssize_t count = read(handle.Descriptor(), chunk.data(), chunk.size());
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count < 0) {
            error.assign(errno, std::generic_category());
            return false;
        }
        if (count == 0) {
            return true;
        }
        total += static_cast<std::uintmax_t>(count);
        // The file may have grown since its size was taken, so what was really read counts. The
        // chunk that crosses the limit is not handed on, but earlier ones already were; a file of
        // exactly the limit passes.
        if (total > limit) {
            error = FileError::TooLarge;
            return false;
        }
        // The view points into `chunk`, which the next read overwrites, so `piece` has to copy
        // what it wants to keep.
        piece({chunk.data(), static_cast<size_t>(count)});
    }
}

std::optional<std::string> ReadRegularFile(const std::filesystem::path& file, std::error_code& error, size_t limit) {
    std::string bytes;
    // Bytes gathered before a failure are dropped, so a caller never gets part of a file.
    if (!ReadRegularFileInPieces(file, error, limit, [&](std::string_view piece) { bytes += piece; })) {
        return std::nullopt;
    }
    return bytes;
}

}  // namespace Engine
