/*
 * Formats a number with a fixed count of decimals and the decimal mark of a locale.
 */
#include "engine/device/number_format.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/text.h"

namespace Engine {
namespace {

constexpr std::string_view kCommaLanguages[] = {
    "af", "be", "bg", "ca", "cs", "da", "de", "el", "es", "et", "eu", "fi", "fo", "fr", "hr", "hu", "id", "is",
    "it", "lt", "lv", "nb", "nl", "nn", "no", "pl", "pt", "ro", "ru", "sk", "sl", "sr", "sv", "tr", "uk", "vi",
};

// Regions that write a point although their language does not.
constexpr std::string_view kPointLocales[] = {"de_CH", "de_LI", "it_CH", "es_MX", "es_US"};

bool WritesComma(std::string_view locale) {
    // "de-DE.UTF-8" becomes "de_DE", whose language "de" writes a comma; "de_CH" does too by
    // language, but is excepted as a region.
    const std::string name = ReplaceAll(locale.substr(0, locale.find('.')), "-", "_");
    return std::ranges::count(kCommaLanguages, name.substr(0, name.find('_'))) > 0 &&
           std::ranges::count(kPointLocales, name) == 0;
}

}  // namespace

std::string FormatDecimal(double number, int decimals, std::string_view locale) {
    // fmt writes a point whatever the program's locale, so 1234.5 with two decimals is "1234.50",
    // and "1234,50" for "de_DE".
    const std::string text = fmt::format("{:.{}f}", number, decimals);
    return WritesComma(locale) ? ReplaceAll(text, ".", ",") : text;
}

}  // namespace Engine
