#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "engine/core/regular_file.h"

namespace Engine {

inline constexpr std::uintmax_t kRecordLimitBytes = 256 * 1024;

// A file of lines that never grows without bound: once it is full it becomes "name.old", in place of the one before.
// A line is there whole or not at all: one that a full disk or a killed process cut short is taken away when the file
// is next opened. Opened to add to, at its end.
FileHandle OpenRecord(const std::filesystem::path& file, std::error_code& error);

// Adds whole lines, or nothing.
bool AppendToRecord(const std::filesystem::path& file, std::string_view lines, std::error_code& error);

}  // namespace Engine
