/*
 * Keeps a file of lines whole and moves it aside when full. OpenWithRoomFor does the work for both
 * public functions: it renames a full file, opens or creates the record, then cuts off a last line
 * that has no line break. An append relies on that order, as the size it takes afterwards is where
 * it cuts back to when a write fails.
 */
#include "engine/device/record_file.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/log.h"

namespace Engine {
namespace {

// Must come straight after the failed call, before another can change errno.
std::error_code LastError() {
    return {errno, std::generic_category()};
}

off_t SizeOf(const FileHandle& handle, std::error_code& error) {
    struct stat status {};
    if (fstat(handle.Descriptor(), &status) != 0) {
        error = LastError();
        return 0;
    }
    return status.st_size;
}

// Cuts the file after its last line break.
bool TakeAwayUnfinishedLine(const std::filesystem::path& file, const FileHandle& handle, off_t size,
                            std::error_code& error) {
    char last = '\n';
    if (size == 0 || pread(handle.Descriptor(), &last, 1, size - 1) != 1 || last == '\n') {
        return true;
    }
    std::string bytes(static_cast<size_t>(size), '\0');
    if (pread(handle.Descriptor(), bytes.data(), bytes.size(), 0) != size) {
        error = LastError();
        return false;
    }
    const size_t lineEnd = bytes.rfind('\n');
    // Of "ab\ncd" the break is at 2, so 3 bytes stay; with no break at all the file is emptied.
    const off_t kept = lineEnd == std::string::npos ? 0 : static_cast<off_t>(lineEnd + 1);
    if (ftruncate(handle.Descriptor(), kept) != 0) {
        error = LastError();
        return false;
    }
    Log::Warning("{} ended in an unfinished line, which is taken away", file.string());
    return true;
}

// A record with no room for the lines first becomes the older one.
FileHandle OpenWithRoomFor(const std::filesystem::path& file, size_t adding, std::error_code& error) {
    std::error_code absent;
    const std::uintmax_t size = std::filesystem::file_size(file, absent);
    // With a limit of 262144 bytes, a record of 262100 takes 44 more, while 45 more rename it
    // first. A missing file sets `absent` and is created below.
    if (!absent && size + adding > kRecordLimitBytes) {
        std::filesystem::rename(file, file.string() + ".old", error);
        if (error) {
            return {};
        }
    }
    FileHandle handle = OpenRegularFile(file, O_RDWR | O_APPEND | O_CREAT, error);
    // SizeOf gives 0 when it fails, which passes for an empty file, so `error` is tested once more
    // at the end.
    if (!handle || !TakeAwayUnfinishedLine(file, handle, SizeOf(handle, error), error) || error) {
        return {};
    }
    return handle;
}

}  // namespace

FileHandle OpenRecord(const std::filesystem::path& file, std::error_code& error) {
    return OpenWithRoomFor(file, 0, error);
}

bool AppendToRecord(const std::filesystem::path& file, std::string_view lines, std::error_code& error) {
    const FileHandle handle = OpenWithRoomFor(file, lines.size(), error);
    if (!handle) {
        return false;
    }
    const off_t size = SizeOf(handle, error);
    // After a successful cut `error` still holds the write's failure, so the caller gets false.
    if (!error && !WriteAll(handle, lines, error) && ftruncate(handle.Descriptor(), size) != 0) {
        Log::Warning("{} could not be cut back to its last whole line: {}", file.string(), LastError().message());
    }
    return !error;
}

}  // namespace Engine
