#pragma once

#include <array>
#include <cstring>
#include <memory>
#include <type_traits>

#include "engine/core/tracked.h"

namespace Engine {

// A pointer to a member with its type taken off, so that any two can be stored side by side and compared.
class ErasedMember {
public:
    ErasedMember() = default;

    template <class Member, class Class>
    explicit ErasedMember(Member Class::*member) {
        static_assert(sizeof(member) <= sizeof(_bytes));
        std::memcpy(_bytes.data(), &member, sizeof(member));
    }

    template <class Pointer>
    Pointer As() const {
        Pointer member;
        std::memcpy(&member, _bytes.data(), sizeof(member));
        return member;
    }

    bool operator==(const ErasedMember&) const = default;

private:
    std::array<unsigned char, 2 * sizeof(void*)> _bytes{};
};

// A callback of any arguments: what lists of callbacks keep, so that the code that keeps them is made once rather than
// for every list of arguments. Only the Callback that made one calls it.
//
// Made, copied, moved and destroyed out of line: each of these handles a weak and a shared pointer, and inline they
// made that code again, with its paths for exceptions, at every subscription of every file.
class AnyCallback {
public:
    AnyCallback() = default;
    AnyCallback(const AnyCallback& other);
    AnyCallback(AnyCallback&& other) noexcept;
    AnyCallback& operator=(const AnyCallback& other);
    AnyCallback& operator=(AnyCallback&& other) noexcept;
    ~AnyCallback();

    // False once the owner is gone.
    explicit operator bool() const { return !_life.expired(); }
    Tracked* Owner() const { return *this ? _owner : nullptr; }

    bool operator==(const AnyCallback& other) const {
        return Owner() == other.Owner() && _target == other._target && _method == other._method;
    }

private:
    template <class...>
    friend class Callback;

    using ErasedCall = void (*)();

    AnyCallback(Tracked* owner, void* target, ErasedCall call);

    Life _life;
    Tracked* _owner = nullptr;
    void* _target = nullptr;
    ErasedCall _call = nullptr;
    ErasedMember _method;
    std::shared_ptr<void> _function;
};

// Something to call for as long as its owner lives: one of the owner's member functions, or a function object. Either
// takes all of the arguments or none. Callbacks made of the same owner and member function are equal.
template <class... Args>
class Callback : public AnyCallback {
public:
    Callback() = default;

    template <class Owner, class Method, class Class>
    Callback(Owner* owner, Method Class::*method)
        : AnyCallback(AsTracked(owner), static_cast<Class*>(owner), Erase(&CallMethod<Class, Method Class::*>)) {
        _method = ErasedMember(method);
    }

    template <class Function>
    Callback(Tracked* owner, Function function) : AnyCallback(owner, nullptr, Erase(&CallFunction<Function>)) {
        _function = std::make_shared<Function>(std::move(function));
        _target = _function.get();
    }

    // Does nothing once the owner is gone.
    void operator()(Args... args) const { Call(*this, args...); }

    // Calls a callback that this kind of Callback made, kept as AnyCallback.
    static void Call(const AnyCallback& callback, Args&... args) {
        if (callback) {
            reinterpret_cast<TypedCall>(callback._call)(callback, args...);
        }
    }

private:
    using TypedCall = void (*)(const AnyCallback&, Args&...);

    static ErasedCall Erase(TypedCall call) { return reinterpret_cast<ErasedCall>(call); }

    template <class Class, class Pointer>
    static void CallMethod(const AnyCallback& self, [[maybe_unused]] Args&... args) {
        auto* target = static_cast<Class*>(self._target);
        const auto method = self._method.template As<Pointer>();
        if constexpr (requires { (target->*method)(args...); }) {
            (target->*method)(args...);
        } else {
            (target->*method)();
        }
    }

    template <class Function>
    static void CallFunction(const AnyCallback& self, [[maybe_unused]] Args&... args) {
        const std::shared_ptr<void> held = self._function;  // The function may replace the callback that runs it.
        auto& function = *static_cast<Function*>(held.get());
        if constexpr (requires { function(args...); }) {
            function(args...);
        } else {
            function();
        }
    }
};

}  // namespace Engine
