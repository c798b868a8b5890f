#pragma once

#include <memory>
#include <string>
#include <variant>

#include "engine/scene/reader.h"

namespace Engine {

// What a graph's variable holds. It keeps the kind that it was declared with.
using GraphValue = std::variant<bool, double, std::string>;

// true and false are a bool, a number is a number, and all else is a text.
GraphValue ReadGraphValue(const DataNode& node);

// The variable that a node such as "$charged" names in the graph being read; null if the node is a constant.
std::shared_ptr<GraphValue> ReadGraphVariable(const DataNode& node);

// A field of a task that data gives as a constant or binds to a variable of the graph: `Variable<bool> IsCharged;`.
// An enumeration is kept in a text variable, by name. A field that is a reference is a plain Ref, given as a path.
template <class T>
class Variable {
public:
    Variable() = default;
    Variable(T constant) : _constant(std::move(constant)) {}

    T Get() const {
        if (!_bound) {
            return _constant;
        }
        const Kept& kept = std::get<Kept>(*_bound);
        if constexpr (std::is_enum_v<T>) {
            return static_cast<T>(NamesOf(T{}).ValueOf(kept).value_or(0));
        } else {
            return static_cast<T>(kept);
        }
    }

    void Set(T value) {
        if (!_bound) {
            _constant = std::move(value);
        } else if constexpr (std::is_enum_v<T>) {
            *_bound = EnumName(value);
        } else {
            *_bound = static_cast<Kept>(std::move(value));
        }
    }

    void Read(const DataNode& node, const Reader& reader) {
        _bound = ReadGraphVariable(node);
        if (!_bound) {
            DataType<T>::Read(_constant, node, reader);
        } else if (!std::holds_alternative<Kept>(*_bound)) {
            node.Fail("the variable is of another kind than this field");
        }
    }

private:
    using Kept = std::conditional_t<std::is_same_v<T, bool>, bool,
                                    std::conditional_t<std::is_arithmetic_v<T>, double, std::string>>;

    T _constant{};
    std::shared_ptr<GraphValue> _bound;
};

}  // namespace Engine
