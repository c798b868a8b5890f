#pragma once

#include <concepts>
#include <cstddef>
#include <typeinfo>

#include "engine/core/tracked.h"

namespace Engine {

[[noreturn]] void ThrowEmptyRef(const std::type_info& pointerType);

template <class From, class To>
concept PointsAs = std::convertible_to<From*, To*>;

// A handle that reads as empty once its target is destroyed. T derives from Tracked, or is an interface of a class that
// does. Going through an empty handle throws, so a missed check costs a logged error and not a crash.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <PointsAs<T> U>
    Ref(U* target) : _target(target) {
        if (const Tracked* tracked = AsTracked(target)) {
            _life = tracked->GetLife();
        }
    }

    template <PointsAs<T> U>
    Ref(U& target) : Ref(&target) {}

    template <PointsAs<T> U>
    Ref(const Ref<U>& other) : _target(other.Get()), _life(other._life) {}

    T* Get() const { return _life.expired() ? nullptr : _target; }
    explicit operator bool() const { return !_life.expired(); }
    T* operator->() const { return &**this; }

    T& operator*() const {
        if (_life.expired()) {
            ThrowEmptyRef(typeid(T*));
        }
        return *_target;
    }

    // The same target as another class or interface; empty if it is none such.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    template <class>
    friend class Ref;

    T* _target = nullptr;
    Life _life;
};

template <class T>
Ref(T*) -> Ref<T>;

}  // namespace Engine
