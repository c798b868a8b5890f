/*
 * Turns JSON text into a tree of JsonValue and reads typed values back out of it. Parse lets
 * nlohmann::json read the whole text, and JsonBuilder then copies the result into the tree, level
 * by level. The typed accessors go through As, which decides between the held value, the fallback
 * for null and a JsonError. JsonQuoted goes the other way, for a single string.
 */
#include "engine/device/json_value.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace Engine {

class JsonBuilder {
public:
    static JsonValue Build(const nlohmann::json& json, int depth) {
        // The root has depth 0, so 101 nested levels pass and the next one throws.
        if (depth > kMaxDepth) {
            throw JsonError("the JSON text is nested too deeply");
        }
        // Starts as null and stays so when no branch below matches.
        JsonValue built;
        if (json.is_object()) {
            auto& members = built._value.emplace<JsonValue::Members>();
            for (const auto& [key, value] : json.items()) {
                // A key and its value share one index in the two lists; operator[] relies on that.
                members.keys.push_back(key);
                members.values.push_back(Build(value, depth + 1));
            }
        } else if (json.is_array()) {
            auto& items = built._value.emplace<std::vector<JsonValue>>();
            for (const nlohmann::json& item : json) {
                items.push_back(Build(item, depth + 1));
            }
        } else if (json.is_string()) {
            built._value = json.get<std::string>();
        } else if (json.is_boolean()) {
            built._value = json.get<bool>();
        } else if (json.is_number_integer() && std::abs(json.get<double>()) < kIntegerLimit) {
            built._value = json.get<long long>();
        } else if (json.is_number()) {
            built._value = json.get<double>();
        }
        return built;
    }

private:
    // Keeps a hostile text from overflowing the stack.
    static constexpr int kMaxDepth = 100;
    // Two to the 63rd. The comparison is made in double, where 9223372036854775807 rounds up to
    // this limit, so that number is kept as a double and Integer refuses it.
    static constexpr double kIntegerLimit = 0x1p63;
};

JsonValue JsonValue::Parse(std::string_view text) {
    try {
        return JsonBuilder::Build(nlohmann::json::parse(text), 0);
    } catch (const nlohmann::json::exception& error) {
        // A JsonError from Build is no nlohmann exception and passes this catch unchanged.
        throw JsonError(error.what());
    }
}

template <class T>
const T* JsonValue::As(std::string_view expected) const {
    // The pointer is null for a null value alone, since any other type throws; callers take it as
    // the cue for their fallback.
    const T* value = std::get_if<T>(&_value);
    if (!value && !IsNull()) {
        throw JsonError(fmt::format("expected {} in the JSON text", expected));
    }
    return value;
}

bool JsonValue::Bool(bool fallback) const {
    const auto* value = As<bool>("true or false");
    return value ? *value : fallback;
}

int JsonValue::Int(int fallback) const {
    const long long value = Integer(fallback);
    // 3000000000 fits a long long but no int, and throws rather than wrap.
    if (!std::in_range<int>(value)) {
        throw JsonError(fmt::format("the number {} in the JSON text is out of range", value));
    }
    return static_cast<int>(value);
}

long long JsonValue::Integer(long long fallback) const {
    // 5.0 is held as a double, so it throws here although it is whole.
    const auto* value = As<long long>("a whole number");
    return value ? *value : fallback;
}

double JsonValue::Number(double fallback) const {
    // 5 is held as a long long, which As<double> would refuse, so whole numbers are converted
    // first.
    if (const auto* whole = std::get_if<long long>(&_value)) {
        return static_cast<double>(*whole);
    }
    const auto* value = As<double>("a number");
    return value ? *value : fallback;
}

std::string JsonValue::Text(std::string_view fallback) const {
    const auto* value = As<std::string>("a text");
    return value ? *value : std::string(fallback);
}

const std::vector<JsonValue>& JsonValue::Items() const {
    // Static, so that the returned reference outlives the call.
    static const std::vector<JsonValue> kNone;
    const auto* items = As<std::vector<JsonValue>>("a list");
    return items ? *items : kNone;
}

const JsonValue& JsonValue::operator[](std::string_view key) const {
    // A lasting null lets lookups be chained: value["a"]["b"].Int(7) gives 7 when "a" is absent.
    static const JsonValue kNull;
    const auto* members = As<Members>("an object");
    if (!members) {
        return kNull;
    }
    // For a missing key this is keys.size(), which equals values.size() and so fails the test
    // below.
    const auto index = static_cast<size_t>(std::ranges::find(members->keys, key) - members->keys.begin());
    return index < members->values.size() ? members->values[index] : kNull;
}

std::string JsonQuoted(std::string_view text) {
    // Writes one line and leaves non-ASCII text unescaped; invalid UTF-8 is replaced, where the
    // default handler would throw.
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace Engine
