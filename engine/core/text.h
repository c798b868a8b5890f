#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

// Text handling that pays no heed to the locale.
namespace Engine {

std::string_view Trim(std::string_view text);
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);
bool Contains(std::string_view text, std::string_view part);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

// Whether a byte of UTF-8 begins a character, rather than carry on the one before.
inline bool BeginsCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

// Keeps empty pieces: "a,,b" gives three, and "" gives one.
std::vector<std::string> Split(std::string_view text, char separator);

// 1234567 as "1,234,567".
std::string GroupDigits(long long number);

// Letters changed, added or dropped to make one text of the other.
size_t EditDistance(std::string_view a, std::string_view b);

// "; did you mean 'x'?" for the one of `names` nearest to a misspelt `name`, in any case, or empty if none is near.
std::string DidYouMean(const std::vector<std::string_view>& names, std::string_view name);

// The name of a type as it is written in code.
std::string TypeName(const std::type_info& type);

// The number that is the whole of the text, if it is one and fits.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    Number number{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    return error == std::errc() && stop == end ? std::optional(number) : std::nullopt;
}

}  // namespace Engine
