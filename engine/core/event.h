#pragma once

#include <memory>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/log.h"

namespace Engine {

// The handlers of an event, whatever it passes. Kept apart from Event, which only types them, so that this code is
// made once rather than for each kind of event.
class HandlerList {
public:
    using Handlers = std::vector<AnyCallback>;

    void Add(AnyCallback handler);
    void RemoveLast(const AnyCallback& handler);
    void RemoveAll(const Tracked* owner);
    void Clear() { _handlers.reset(); }
    bool HasLiving() const;

    // The list as it stands, which later edits leave as it is; null if nothing has subscribed.
    std::shared_ptr<const Handlers> Snapshot() const { return _handlers; }

private:
    Handlers& Edit();

    std::shared_ptr<Handlers> _handlers;
};

// A list of handlers, called in the order of subscription.
//
// A raise walks the list as it stood: a handler removed meanwhile still runs, one whose owner has died does not, and
// the event itself may be destroyed by a handler. An exception that leaves a handler is reported, and the rest run.
template <class... Args>
class Event {
public:
    using Handler = Callback<Args...>;

    // Subscribing twice runs the handler twice. The subscription ends with its owner.
    template <class Owner, class Function>
    void Subscribe(Owner* owner, Function function) {
        Subscribe(Handler(owner, std::move(function)));
    }

    void Subscribe(Handler handler) { _handlers.Add(std::move(handler)); }

    // Removes the last such subscription, if there is one.
    template <class Owner, class Method, class Class>
    void Unsubscribe(Owner* owner, Method Class::*method) {
        Unsubscribe(Handler(owner, method));
    }

    void Unsubscribe(const Handler& handler) { _handlers.RemoveLast(handler); }
    void UnsubscribeAll(const Tracked* owner) { _handlers.RemoveAll(owner); }
    void Clear() { _handlers.Clear(); }
    bool HasSubscribers() const { return _handlers.HasLiving(); }

    void Raise(Args... args) const {
        const auto handlers = _handlers.Snapshot();
        if (!handlers) {
            return;
        }
        for (const AnyCallback& handler : *handlers) {
            try {
                Handler::Call(handler, args...);
            } catch (...) {
                Log::CaughtException(handler.Owner());
            }
        }
    }

private:
    HandlerList _handlers;
};

}  // namespace Engine
