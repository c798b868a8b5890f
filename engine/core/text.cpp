/*
 * Works on bytes and changes the case of ASCII letters alone, so the bytes of other UTF-8
 * characters pass through as they are. Split and ReplaceAll walk a text by cutting the handled
 * part off their own view of it. DidYouMean builds on ToLower and EditDistance.
 */
#include "engine/core/text.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <numeric>

#include <cxxabi.h>

namespace Engine {
namespace {

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

char Upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

}  // namespace

// The result is a view into the given text and must not outlive it.
std::string_view Trim(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n";
    const size_t first = text.find_first_not_of(kSpace);
    return first == text.npos ? std::string_view() : text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

std::string ToLower(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), Lower);
    return result;
}

std::string ToUpper(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), Upper);
    return result;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, Lower, Lower);
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != text.npos;
}

// Each search starts behind the last match, so what was put in is not searched again: "aaa" with
// "aa" to "b" gives "ba". An empty `from` would match at 0 for ever, hence the check; the text
// then comes back unchanged.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    for (size_t at = text.find(from); !from.empty() && at != text.npos; at = text.find(from)) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (size_t at = text.find(separator); at != text.npos; at = text.find(separator)) {
        pieces.emplace_back(text.substr(0, at));
        text.remove_prefix(at + 1);
    }
    pieces.emplace_back(text);
    return pieces;
}

size_t EditDistance(std::string_view a, std::string_view b) {
    // row[j] is the distance from the part of `a` handled so far to the first j letters of `b`.
    // From "cat" to "cut" the row goes 0 1 2 3, then 1 0 1 2, 2 1 1 2 and 3 2 2 1, whose last
    // number is the answer.
    std::vector<size_t> row(b.size() + 1);
    std::iota(row.begin(), row.end(), 0);
    for (const char letter : a) {
        size_t diagonal = row[0]++;
        for (size_t j = 1; j <= b.size(); ++j) {
            const size_t substituted = diagonal + (letter == b[j - 1] ? 0 : 1);
            // The old row[j] is the diagonal of the next column, so it is saved before it is
            // overwritten.
            diagonal = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, substituted});
        }
    }
    return row.back();
}

std::string DidYouMean(const std::vector<std::string_view>& names, std::string_view name) {
    // A misspelling this far from a known name, in letters changed, added or dropped, is worth pointing out.
    constexpr size_t kLikelyMisspelling = 3;
    const std::string lower = ToLower(name);
    const auto nearest = std::ranges::min_element(
        names, {}, [&](std::string_view known) { return EditDistance(ToLower(known), lower); });
    // The end is checked first, since an empty list has no nearest name to read.
    if (nearest == names.end() || EditDistance(ToLower(*nearest), lower) > kLikelyMisspelling) {
        return "";
    }
    return "; did you mean '" + std::string(*nearest) + "'?";
}

std::string GroupDigits(long long number) {
    constexpr size_t kGroup = 3;
    std::string text = std::to_string(number);
    const size_t firstDigit = number < 0 ? 1 : 0;
    // Goes from the right: 1234567 gets a comma at 4, then at 1. A minus sign is not counted as a
    // digit, so -123 gets none.
    for (size_t at = text.size(); at > firstDigit + kGroup; at -= kGroup) {
        text.insert(at - kGroup, 1, ',');
    }
    return text;
}

std::string TypeName(const std::type_info& type) {
    // The demangled name is allocated with malloc, so it is given back with free. It is null on
    // failure, and the raw name is used.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return name ? name.get() : type.name();
}

}  // namespace Engine
