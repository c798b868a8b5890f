#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// The names of an enumeration's values, for data files and texts.
class EnumNames {
public:
    template <class Enum>
    EnumNames(std::string_view names, std::initializer_list<Enum> values) {
        for (const Enum value : values) {
            _values.push_back(static_cast<long long>(value));
        }
        SetNames(names);
    }

    // A value that has no name is given as its number.
    std::string NameOf(long long value) const;
    std::optional<long long> ValueOf(std::string_view name) const;
    const std::vector<std::string>& Names() const { return _names; }
    // In the order of the names.
    const std::vector<long long>& Values() const { return _values; }

private:
    void SetNames(std::string_view names);

    std::vector<std::string> _names;
    std::vector<long long> _values;
};

template <class Enum>
std::string EnumName(Enum value) {
    return NamesOf(value).NameOf(static_cast<long long>(value));
}

// Every value of an enumeration that has a name, in the order of the names.
template <class Enum>
std::vector<Enum> EnumValues() {
    std::vector<Enum> values;
    for (const long long value : NamesOf(Enum{}).Values()) {
        values.push_back(static_cast<Enum>(value));
    }
    return values;
}

}  // namespace Engine

// Names the values of an enumeration. It stands in the enumeration's namespace: ENUM_NAMES(Side, Left, Right)
#define ENUM_NAMES(Enum, ...)                                                 \
    [[maybe_unused]] inline const ::Engine::EnumNames& NamesOf(Enum) {        \
        using enum Enum;                                                      \
        static const ::Engine::EnumNames kNames(#__VA_ARGS__, {__VA_ARGS__}); \
        return kNames;                                                        \
    }                                                                         \
    static_assert(true)
