#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/log.h"

namespace Engine {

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

    void Subscribe(Handler handler) { Edit().push_back(std::move(handler)); }

    // Removes the last such subscription, if there is one.
    template <class Owner, class Method, class Class>
    void Unsubscribe(Owner* owner, Method Class::*method) {
        Unsubscribe(Handler(owner, method));
    }

    void Unsubscribe(const Handler& handler) {
        if (!_handlers) {
            return;
        }
        auto& handlers = Edit();
        const auto last = std::find(handlers.rbegin(), handlers.rend(), handler);
        if (last != handlers.rend()) {
            handlers.erase(std::next(last).base());
        }
    }

    void UnsubscribeAll(const Tracked* owner) {
        std::erase_if(Edit(), [owner](const Handler& handler) { return handler.Owner() == owner; });
    }

    void Clear() { _handlers.reset(); }

    bool HasSubscribers() const {
        return _handlers && std::any_of(_handlers->begin(), _handlers->end(), [](auto& each) { return bool(each); });
    }

    void Raise(Args... args) const {
        const auto handlers = _handlers;
        if (!handlers) {
            return;
        }
        for (const Handler& handler : *handlers) {
            try {
                handler(args...);
            } catch (...) {
                Log::CaughtException(handler.Owner());
            }
        }
    }

private:
    // The list, made our own if a raise is walking it, less the handlers of dead owners.
    std::vector<Handler>& Edit() {
        if (!_handlers) {
            _handlers = std::make_shared<std::vector<Handler>>();
        } else if (_handlers.use_count() > 1) {
            _handlers = std::make_shared<std::vector<Handler>>(*_handlers);
        }
        std::erase_if(*_handlers, [](const Handler& handler) { return !handler; });
        return *_handlers;
    }

    std::shared_ptr<std::vector<Handler>> _handlers;
};

}  // namespace Engine
