/*
 * Delivers messages by name to the handlers listed under that name. The free functions look up the
 * world's current board on each call and pass the request on to it, and that board's table holds
 * the handlers until they are removed. Components register one handler at a time or, through
 * ListenForDescribed, all the bus handlers that their type describes.
 */
#include "games/framework/switchboard.h"

#include "engine/core/text.h"
#include "engine/scene/world.h"
#include "games/framework/ranks.h"

namespace ZorvikVune::Games {
namespace {

// The world's switchboards: how many live, and the first of them.
struct Switchboards final : Engine::System {
    int live = 0;
    Engine::Ref<Switchboard> first;
};

}  // namespace

REGISTER_COMPONENT(Switchboard);

void Switchboard::GenericHandler::operator()(const Engine::Value& data) const {
    // The owner is held by a tracked reference, so a handler that outlives it does nothing; its
    // entry stays in the table.
    if (Engine::Tracked* owner = _owner.Get()) {
        Engine::Log::Guarded(owner, [&] { _call(*owner, _method, data); });
    }
}

void Switchboard::Describe(Engine::Schema<Switchboard>& schema) {
    // This is the lowest rank in ranks.h, so the bus is there before the parts ranked after it
    // start to listen.
    schema.Rank(kSwitchboardRank);
}

Switchboard* Switchboard::This() {
    return Engine::Use<Switchboards>().first.Get();
}

void Switchboard::ListenFor(std::string_view message, const GenericHandler& listener) {
    ReportChangeInBroadcast("ListenFor");
    if (message.empty() || !listener) {
        return;
    }
    auto& handlers = _messageTable[std::string(message)];
    if (std::find(handlers.begin(), handlers.end(), listener) == handlers.end()) {
        handlers.push_back(listener);
    }
}

void Switchboard::UnlistenFor(std::string_view message, const GenericHandler& listener) {
    ReportChangeInBroadcast("UnlistenFor");
    if (const auto entry = _messageTable.find(message); entry != _messageTable.end()) {
        // An emptied list stays in the table, so the reference that a running Broadcast holds to
        // it remains valid.
        std::erase(entry->second, listener);
    }
}

void Switchboard::UnlistenAll(const GenericHandler& listener) {
    ReportChangeInBroadcast("UnlistenAll");
    for (auto& [message, handlers] : _messageTable) {
        std::erase(handlers, listener);
    }
}

void Switchboard::Broadcast(std::string_view message, const Engine::Value& data) {
    _inMessageStack = true;
    if (const auto entry = _messageTable.find(message); entry != _messageTable.end()) {
        const auto& handlers = entry->second;
        for (size_t i = 0; i < handlers.size(); ++i) {
            const GenericHandler handler = handlers[i];  // The list may move while the handler runs.
            handler(data);
        }
    }
    _inMessageStack = false;
}

size_t Switchboard::NameHash::operator()(std::string_view name) const {
    constexpr char kLowerCaseBit = 'a' - 'A';
    size_t hash = 0;
    for (const char letter : name) {
        // Setting this bit turns 'A' (0x41) into 'a' (0x61), so names that SameName finds equal
        // also hash equally, as the table needs. It merges a few other characters too, such as '['
        // and '{', which costs no more than a collision.
        hash = hash * 31 + static_cast<unsigned char>(letter | kLowerCaseBit);
    }
    return hash;
}

bool Switchboard::SameName::operator()(std::string_view a, std::string_view b) const {
    return Engine::EqualsIgnoringCase(a, b);
}

void Switchboard::WhenCreated() {
    // Only a board created while no other lives becomes the first. If A is first and B joins, the
    // end of A leaves no current board, though B lives on, until the count has fallen to zero and
    // a new one is created.
    if (Switchboards& boards = Engine::Use<Switchboards>(); ++boards.live == 1) {
        boards.first = this;
    }
    _messageTable.clear();
}

void Switchboard::WhenDestroyed() {
    if (Switchboards& boards = Engine::Use<Switchboards>(); --boards.live == 0) {
        boards.first = nullptr;
    }
}

// This only logs; the caller's change to the table still goes ahead.
void Switchboard::ReportChangeInBroadcast(std::string_view operation) const {
    if (_inMessageStack) {
        Engine::Log::Info("!!! ({}) Can't change message list from inside the message stack!", operation);
    }
}

void Broadcast(std::string_view message, const Engine::Value& data) {
    if (Switchboard* bus = Switchboard::This()) {
        bus->Broadcast(message, data);
    }
}

void ListenFor(std::string_view message, const Switchboard::GenericHandler& listener) {
    if (Switchboard* bus = Switchboard::This()) {
        bus->ListenFor(message, listener);
    }
}

void UnlistenFor(std::string_view message, const Switchboard::GenericHandler& listener) {
    if (Switchboard* bus = Switchboard::This()) {
        bus->UnlistenFor(message, listener);
    }
}

void ListenForDescribed(Engine::Component& listener) {
    for (const Engine::HandlerInfo& handler : listener.GetTypeInfo().handlers) {
        // A type may describe handlers of other kinds too; only those for the bus are registered.
        if (*handler.kind == typeid(BusMessages)) {
            ListenFor(handler.operation.name, {listener, handler.operation});
        }
    }
}

}  // namespace ZorvikVune::Games
