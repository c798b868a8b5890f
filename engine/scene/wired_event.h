#pragma once

#include <optional>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/schema.h"

namespace Engine {

// The calls that data lists for an event, one a line: "path:Component.Operation", with "(constant)" or without.
class WiredCalls {
public:
    // Adds to the list, so the user of a template extends what the template wired.
    void Read(const DataNode& node, const Reader& reader, bool eventHasArgument = false);
    void Remap(const Remapping& remapping);

    size_t Count() const { return _calls ? _calls->size() : 0; }
    void Invoke(const Value& argument = {}) const;

private:
    struct Call {
        Ref<Tracked> target;
        const OperationInfo* operation = nullptr;
        std::optional<Value> constant;
    };

    static Call ReadCall(const DataNode& node, const Reader& reader, bool eventHasArgument);

    std::shared_ptr<const std::vector<Call>> _calls;
};

// An event that data can wire, with one argument or none. Wired listeners run first, then those that code has added;
// Clear and HasSubscribers see only the latter, and a copy has only the former.
template <class... Args>
class WiredEvent : private Event<Args...> {
    static_assert(sizeof...(Args) <= 1);

public:
    WiredEvent() = default;
    WiredEvent(const WiredEvent& other) : Event<Args...>(), _wired(other._wired) {}

    WiredEvent& operator=(const WiredEvent& other) {
        _wired = other._wired;
        return *this;
    }

    using Event<Args...>::Clear;
    using Event<Args...>::HasSubscribers;
    using Event<Args...>::Subscribe;
    using Event<Args...>::Unsubscribe;
    using Event<Args...>::UnsubscribeAll;

    bool HasWiredListeners() const { return _wired.Count() > 0; }

    void Invoke(Args... args) const {
        const Event<Args...> subscribers = *this;
        if (HasWiredListeners()) {
            _wired.Invoke(Value(args)...);
        }
        subscribers.Raise(args...);
    }

    void Read(const DataNode& node, const Reader& reader) { _wired.Read(node, reader, sizeof...(Args) > 0); }
    void Remap(const Remapping& remapping) { _wired.Remap(remapping); }

private:
    WiredCalls _wired;
};

}  // namespace Engine
