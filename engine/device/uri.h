#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine::Uri {

using Fields = std::vector<std::pair<std::string, std::string>>;

// In lower case, without the colon; empty if the address has none.
std::string Scheme(std::string_view address);

// Whether it begins with "http://" or "https://".
bool IsWeb(std::string_view address);

// The path of a "file://" address, which is taken as it stands, without unescaping.
std::optional<std::string> FilePath(std::string_view address);

// Percent-escapes all but letters, digits and -._~ and the characters to keep.
std::string Escape(std::string_view text, std::string_view keep = {});
std::string Unescape(std::string_view text);

// "name=value&name=value", escaped: a query, or the body of a form post.
std::string Encode(const Fields& fields);

// A reference such as "/v1/bundles" as seen from a base address; nothing if either is malformed.
std::optional<std::string> Resolve(const std::string& base, const std::string& reference);

}  // namespace Engine::Uri
