#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace Engine {

// The digest as 32 lower-case hexadecimal digits.
std::string Md5(std::string_view bytes);

// The digest of a regular file, read a piece at a time; none, with the error, for one that cannot be read or is
// larger than the limit, which is told before any of it is read.
std::optional<std::string> Md5OfFile(const std::filesystem::path& file, std::uintmax_t limit, std::error_code& error);

}  // namespace Engine
