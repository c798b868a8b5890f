/*
 * Collects a request's parameters, from text or by calls to Set, and joins them to a service's
 * root and route.
 */
#include "app/services/web/query.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/core/text.h"

namespace Zorvik::Platform {

Query::Query(std::string_view text) {
    for (const std::string& piece : Engine::Split(text, '&')) {
        const std::vector<std::string> parts = Engine::Split(piece, '=');
        if (parts.size() != 2) {
            throw std::invalid_argument(fmt::format("{} is not a valid query string", text));
        }
        // Unescaping follows the splitting, so an escaped & or = inside a value does not cut it. A
        // repeated key keeps its first place and takes the last value: "a=1&b=2&a=3" leaves a=3,
        // then b=2.
        Set(Engine::Uri::Unescape(parts[0]), Engine::Uri::Unescape(parts[1]));
    }
}

Query& Query::Set(const std::string& key, std::string value) {
    const auto entry = std::ranges::find(_entries, key, &Engine::Uri::Fields::value_type::first);
    if (entry == _entries.end()) {
        _entries.emplace_back(key, std::move(value));
    } else {
        entry->second = std::move(value);
    }
    return *this;
}

std::string RequestUrl(const std::string& root, const std::string& route, const Query& query) {
    const std::string parameters = query.ToString();
    // The question mark is added just when parameters follow it.
    return Engine::Uri::Resolve(root, parameters.empty() ? route : route + '?' + parameters).value_or("");
}

}  // namespace Zorvik::Platform
