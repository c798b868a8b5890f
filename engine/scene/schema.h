#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/routine.h"
#include "engine/core/value.h"
#include "engine/scene/reader.h"

namespace Engine {

class DataName;

// Below, an `owner` is a record's address, or a tracked thing's address as a Tracked.

struct FieldInfo {
    std::string_view name;
    const std::type_info* type = nullptr;
    ErasedMember member;
    void* (*locate)(void* owner, const ErasedMember& member) = nullptr;
    void (*read)(void* field, const DataNode& node, const Reader& reader) = nullptr;
    void (*copy)(void* to, const void* from, const Remapping& remapping) = nullptr;

    void* In(void* owner) const { return locate(owner, member); }

    // The field of a tracked thing if it is a T, else null.
    template <class T>
    T* As(Tracked& owner) const {
        return *type == typeid(T) ? static_cast<T*>(In(&owner)) : nullptr;
    }
};

struct OperationInfo {
    std::string_view name;
    ErasedMember method;
    void (*call)(Tracked& owner, const ErasedMember& method, const Value& argument) = nullptr;
    bool takesArgument = false;

    // Null if data cannot give the argument.
    Value (*readArgument)(const DataNode& node, const Reader& reader) = nullptr;

    // Set if the argument is a name that the owner knows, as a parameter of an animator: it fails on one it does not.
    void (*requireName)(const Tracked& owner, const DataName& name) = nullptr;

    void Call(Tracked& owner, const Value& argument = {}) const { call(owner, method, argument); }
};

// What answers a message of some kind other than the object's own: the kind is a class that names it.
struct HandlerInfo {
    const std::type_info* kind = nullptr;
    OperationInfo operation;
};

// What data may set and call on a class.
class TypeInfo {
public:
    explicit TypeInfo(const std::type_info& type);

    // The class's own name, without its namespace.
    std::string name;
    std::vector<FieldInfo> fields;
    std::vector<OperationInfo> operations;
    std::vector<HandlerInfo> handlers;
    int rank = 0;
    bool pausable = false;

    const FieldInfo* FindField(std::string_view fieldName) const;
    const OperationInfo* FindOperation(std::string_view operationName) const;
};

namespace Detail {

[[noreturn]] void ThrowWrongArgument(const std::type_info& wanted);
void StartOn(Tracked& component, Routine routine);

template <class T>
T& FromOwner(void* owner) {
    if constexpr (std::is_base_of_v<Tracked, T>) {
        return static_cast<T&>(*static_cast<Tracked*>(owner));
    } else {
        return *static_cast<T*>(owner);
    }
}

template <class T, class Pointer>
void* Locate(void* owner, const ErasedMember& member) {
    return &(FromOwner<T>(owner).*member.As<Pointer>());
}

template <class T>
void ReadField(void* field, const DataNode& node, const Reader& reader) {
    DataType<T>::Read(*static_cast<T*>(field), node, reader);
}

template <class T>
void CopyField(void* to, const void* from, const Remapping& remapping) {
    if (to != from) {
        *static_cast<T*>(to) = *static_cast<const T*>(from);
    }
    DataType<T>::Remap(*static_cast<T*>(to), remapping);
}

// How a parameter of type T is kept in a Value, and got back out of it.
template <class T>
struct Parameter {
    using Kept = std::conditional_t<std::is_same_v<T, std::string_view>, std::string, T>;

    static T From(const Value& value) {
        if constexpr (std::is_same_v<T, Value>) {
            return value;
        } else if (const Kept* kept = value.Get<Kept>()) {
            return *kept;
        }
        if constexpr (std::is_same_v<T, float>) {
            if (const int* whole = value.Get<int>()) {
                return static_cast<float>(*whole);
            }
        }
        ThrowWrongArgument(typeid(T));
    }
};

template <class T>
struct Parameter<T*> {
    using Kept = Ref<std::remove_const_t<T>>;
    static T* From(const Value& value) { return value.Target<T>(); }
};

template <class T>
struct Parameter<Ref<T>> : Parameter<T*> {};

template <class T>
requires std::is_polymorphic_v<T>
struct Parameter<T> {
    using Kept = Ref<T>;
    static T& From(const Value& value) { return *Ref<T>(value.Target<T>()); }
};

template <class T, class Pointer, class... Parameters>
void Call(Tracked& owner, const ErasedMember& method, [[maybe_unused]] const Value& argument) {
    const auto call = [&] { return (static_cast<T&>(owner).*method.As<Pointer>())(Parameters::From(argument)...); };
    if constexpr (std::is_same_v<decltype(call()), Routine>) {
        StartOn(owner, call());
    } else {
        call();
    }
}

template <class Kept>
Value ReadArgument(const DataNode& node, const Reader& reader) {
    return ReadData<Kept>(node, reader);
}

}  // namespace Detail

// A class's Describe says here, once, what data may set and call. Names are kept, so they have to be literals.
template <class T>
class Schema {
public:
    explicit Schema(TypeInfo& type) : _type(type) {}

    // Takes in what a base class describes. A class with no Describe of its own has that of its base.
    template <class Parent>
    Schema& Base() {
        static_assert(std::is_base_of_v<Parent, T> && std::is_base_of_v<Tracked, Parent>);
        return Apply(&Parent::Describe);
    }

    // Data can set it, an animator can drive it, and a copy of the object gets it.
    template <class Member, class Class>
    Schema& Field(std::string_view name, Member Class::*member) {
        _type.fields.push_back({name, &typeid(Member), ErasedMember(member), &Detail::Locate<T, Member Class::*>,
                                &Detail::ReadField<Member>, &Detail::CopyField<Member>});
        return *this;
    }

    // Data can wire it to an event, and a message of its name calls it. It takes one argument or none. If it is a
    // routine it is started; any other result is dropped.
    template <class Result, class Class, class... Args>
    Schema& Operation(std::string_view name, Result (Class::*method)(Args...)) {
        return AddOperation<decltype(method), Detail::Parameter<std::remove_cvref_t<Args>>...>(name, method);
    }

    template <class Result, class Class, class... Args>
    Schema& Operation(std::string_view name, Result (Class::*method)(Args...) const) {
        return AddOperation<decltype(method), Detail::Parameter<std::remove_cvref_t<Args>>...>(name, method);
    }

    // The argument that data gives the operation described last is a name, which `Require` checks against the
    // owner once all of the file is read, so that a misspelt one fails where it is written.
    template <auto Require>
    Schema& NamedBy() {
        _type.operations.back().requireName = [](const Tracked& owner, const DataName& name) {
            (static_cast<const T&>(owner).*Require)(name);
        };
        return *this;
    }

    // It answers messages of that kind and name, which data may then give as a Message<Kind>; whatever delivers them
    // (a game's bus, say) takes the handlers from here. It takes one argument or none, as an operation does.
    template <class Kind, class Result, class Class, class... Args>
    Schema& Handler(std::string_view message, Result (Class::*method)(Args...)) {
        using Pointer = decltype(method);
        _type.handlers.push_back(
            {&typeid(Kind), MakeOperation<Pointer, Detail::Parameter<std::remove_cvref_t<Args>>...>(message, method)});
        return *this;
    }

    // Components of a lower rank get each hook sooner. The usual rank is 0.
    Schema& Rank(int rank) {
        _type.rank = rank;
        return *this;
    }

    // Its EachPhysicsStep, EachFrame and AfterFrame wait while its object is paused (Object::SetPaused).
    Schema& Pausable() {
        _type.pausable = true;
        return *this;
    }

    template <class Described>
    Schema& Apply(void (*describe)(Schema<Described>&)) {
        Schema<Described> schema(_type);
        describe(schema);
        return *this;
    }

private:
    template <class Pointer, class... Parameters>
    Schema& AddOperation(std::string_view name, Pointer method) {
        _type.operations.push_back(MakeOperation<Pointer, Parameters...>(name, method));
        return *this;
    }

    template <class Pointer, class... Parameters>
    static OperationInfo MakeOperation(std::string_view name, Pointer method) {
        static_assert(sizeof...(Parameters) <= 1, "an operation takes one argument at most");
        OperationInfo operation{name, ErasedMember(method), &Detail::Call<T, Pointer, Parameters...>};
        if constexpr (sizeof...(Parameters) == 1) {
            operation.takesArgument = true;
            if constexpr ((DataType<typename Parameters::Kept>::kReadable && ...)) {
                operation.readArgument = &Detail::ReadArgument<typename Parameters::Kept...>;
            }
        }
        return operation;
    }

    TypeInfo& _type;
};

template <class T>
const TypeInfo& TypeOf() {
    static const TypeInfo kType = [] {
        TypeInfo type(typeid(T));
        Schema<T>(type).Apply(&T::Describe);
        return type;
    }();
    return kType;
}

}  // namespace Engine
