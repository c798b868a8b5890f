#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

namespace Engine {

inline constexpr std::uintmax_t kRecordLimitBytes = 256 * 1024;

// Adds to a file that never grows without bound: once it is full it becomes "name.old", in place of the one before.
bool AppendToRecord(const std::filesystem::path& file, std::string_view text);

}  // namespace Engine
