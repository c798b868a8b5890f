/*
 * Keeps handlers in a shared list that is copied before an edit if a snapshot still holds it, so a
 * raise can walk its list while handlers subscribe or unsubscribe. Each edit also drops the
 * handlers of dead owners.
 */
#include "engine/core/event.h"

#include <algorithm>

namespace Engine {

void HandlerList::Add(AnyCallback handler) {
    Edit().push_back(std::move(handler));
}

void HandlerList::RemoveLast(const AnyCallback& handler) {
    if (!_handlers) {
        return;
    }
    auto& handlers = Edit();
    const auto last = std::find(handlers.rbegin(), handlers.rend(), handler);
    if (last != handlers.rend()) {
        // A reverse iterator's base is the element after the one it stands for, hence the step
        // before converting.
        handlers.erase(std::next(last).base());
    }
}

void HandlerList::RemoveAll(const Tracked* owner) {
    std::erase_if(Edit(), [owner](const AnyCallback& handler) { return handler.Owner() == owner; });
}

bool HandlerList::HasLiving() const {
    return _handlers && std::any_of(_handlers->begin(), _handlers->end(), [](auto& each) { return bool(each); });
}

// The list, made our own if a raise is walking it, less the handlers of dead owners.
HandlerList::Handlers& HandlerList::Edit() {
    if (!_handlers) {
        _handlers = std::make_shared<Handlers>();
    } else if (_handlers.use_count() > 1) {
        _handlers = std::make_shared<Handlers>(*_handlers);
    }
    std::erase_if(*_handlers, [](const AnyCallback& handler) { return !handler; });
    return *_handlers;
}

}  // namespace Engine
