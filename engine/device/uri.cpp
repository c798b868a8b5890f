/*
 * Takes addresses apart, escapes and unescapes text, and resolves references. The character tests
 * are written out for ASCII, so results do not hang on the locale, and bytes of other alphabets
 * are escaped one by one. Encode builds on Escape, while Resolve leaves the parsing to libcurl.
 */
#include "engine/device/uri.h"

#include <algorithm>
#include <charconv>
#include <memory>

#include <curl/curl.h>
#include <fmt/core.h>

#include "engine/core/text.h"

namespace Engine::Uri {
namespace {

bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsLetterDigitOr(char c, std::string_view others) {
    return IsLetter(c) || (c >= '0' && c <= '9') || others.find(c) != std::string_view::npos;
}

}  // namespace

std::string Scheme(std::string_view address) {
    const size_t colon = address.find(':');
    // An empty address has no colon, so front() is not reached for it. One that begins with the
    // colon fails the letter test.
    if (colon == std::string_view::npos || !IsLetter(address.front())) {
        return "";
    }
    const std::string_view scheme = address.substr(0, colon);
    return std::ranges::all_of(scheme, [](char c) { return IsLetterDigitOr(c, "+-."); }) ? ToLower(scheme) : "";
}

bool IsWeb(std::string_view address) {
    return address.starts_with("http://") || address.starts_with("https://");
}

std::optional<std::string> FilePath(std::string_view address) {
    constexpr std::string_view kPrefix = "file://";
    // An address shorter than the prefix gives a shorter piece, which does not match.
    if (!EqualsIgnoringCase(address.substr(0, kPrefix.size()), kPrefix)) {
        return std::nullopt;
    }
    return std::string(address.substr(kPrefix.size()));
}

std::string Escape(std::string_view text, std::string_view keep) {
    std::string escaped;
    for (const char c : text) {
        if (IsLetterDigitOr(c, "-._~") || IsLetterDigitOr(c, keep)) {
            escaped += c;
        } else {
            // The cast keeps bytes above 127 from being formatted as negative numbers: a space
            // becomes %20, and the byte 0xE9 becomes %E9.
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return escaped;
}

std::string Unescape(std::string_view text) {
    std::string plain;
    for (size_t at = 0; at < text.size(); ++at) {
        const char* digits = text.data() + at + 1;
        unsigned char byte = 0;
        // Both digits must be there and be hexadecimal: "%41" gives "A", while "%4" and "%4G" stay
        // as they are. A plus sign is not turned into a space.
        if (text[at] == '%' && at + 2 < text.size() &&
            std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
            plain += static_cast<char>(byte);
            at += 2;
        } else {
            plain += text[at];
        }
    }
    return plain;
}

std::string Encode(const Fields& fields) {
    std::string encoded;
    for (const auto& [name, value] : fields) {
        encoded += fmt::format("{}{}={}", encoded.empty() ? "" : "&", Escape(name), Escape(value));
    }
    return encoded;
}

std::optional<std::string> Resolve(const std::string& base, const std::string& reference) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), &curl_url_cleanup);
    char* text = nullptr;
    // Setting a URL on a handle that already holds one resolves it against the first, so the base
    // must go in before the reference. An empty reference gives the base itself.
    if (curl_url_set(url.get(), CURLUPART_URL, base.c_str(), 0) != CURLUE_OK ||
        (!reference.empty() && curl_url_set(url.get(), CURLUPART_URL, reference.c_str(), 0) != CURLUE_OK) ||
        curl_url_get(url.get(), CURLUPART_URL, &text, 0) != CURLUE_OK) {
        return std::nullopt;
    }
    // libcurl allocated the text, so curl_free must release it.
    const std::unique_ptr<char, decltype(&curl_free)> owned(text, &curl_free);
    return std::string(owned.get());
}

}  // namespace Engine::Uri
