#pragma once

#include <any>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/ref.h"

namespace Engine {

// The argument of a message or of a wired call: nothing, a plain value, or a handle to a tracked thing. Every kind of
// text is kept as a std::string; a Ref, or a pointer or reference to a polymorphic class, is kept as a handle.
class Value {
public:
    Value() = default;

    template <class T>
    Value(const Ref<T>& target) : _value(Ref<Tracked>(AsTracked(target.Get()))) {}

    template <class T>
    Value(const T& value) {
        if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            _value = std::string(value);
        } else if constexpr (std::is_pointer_v<T>) {
            _value = Ref<Tracked>(AsTracked(value));
        } else if constexpr (std::is_polymorphic_v<T>) {
            _value = Ref<Tracked>(AsTracked(&value));
        } else {
            _value = value;
        }
    }

    bool IsEmpty() const { return !_value.has_value(); }

    // The value if it is exactly a T (an int is no float), else null.
    template <class T>
    const T* Get() const {
        return std::any_cast<T>(&_value);
    }

    // The thing that the handle points at if it lives and is a T, else null.
    template <class T>
    T* Target() const {
        const auto* target = Get<Ref<Tracked>>();
        return target ? dynamic_cast<T*>(target->Get()) : nullptr;
    }

private:
    std::any _value;
};

}  // namespace Engine
