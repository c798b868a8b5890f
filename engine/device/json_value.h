#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Engine {

class JsonError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

// A piece of a JSON text that has been read. What is absent or null reads as the fallback, or as empty; asking a value
// for what it is not throws a JsonError.
class JsonValue {
public:
    static JsonValue Parse(std::string_view text);

    bool IsNull() const { return std::holds_alternative<std::monostate>(_value); }
    bool IsText() const { return std::holds_alternative<std::string>(_value); }
    bool IsObject() const { return std::holds_alternative<Members>(_value); }

    bool Bool(bool fallback = false) const;
    int Int(int fallback = 0) const;
    long long Integer(long long fallback = 0) const;
    double Number(double fallback = 0) const;
    std::string Text(std::string_view fallback = {}) const;

    const std::vector<JsonValue>& Items() const;
    const JsonValue& operator[](std::string_view key) const;

private:
    friend class JsonBuilder;

    struct Members {
        std::vector<std::string> keys;
        std::vector<JsonValue> values;
    };

    template <class T>
    const T* As(std::string_view expected) const;

    std::variant<std::monostate, bool, long long, double, std::string, std::vector<JsonValue>, Members> _value;
};

// The text as a JSON string, with its quotes.
std::string JsonQuoted(std::string_view text);

}  // namespace Engine
