#pragma once

#include <deque>
#include <optional>

#include "native/simulation/world.h"

namespace CoreLibrary {

// Messages on their way to the app. Each takes the same short time, so they arrive in order.
template <class Message>
class Outbox {
public:
    static constexpr Simulation::Milliseconds kLatency{10};

    explicit Outbox(const Simulation::World& world) : _world(world) {}

    void Post(Message message) { _queue.push_back({_world.Now() + kLatency, std::move(message)}); }
    void Clear() { _queue.clear(); }

    std::optional<Message> TakeDue() {
        if (_queue.empty() || _queue.front().due > _world.Now()) {
            return std::nullopt;
        }
        Message message = std::move(_queue.front().message);
        _queue.pop_front();
        return message;
    }

private:
    struct Entry {
        Simulation::Milliseconds due;
        Message message;
    };

    const Simulation::World& _world;
    std::deque<Entry> _queue;
};

}  // namespace CoreLibrary
