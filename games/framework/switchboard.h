#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/message.h"

namespace ZorvikVune::Games {

// The message bus of a game scene. Names are matched without regard to case, and handlers run in the order in which
// they were registered, for as long as their owner lives.
class Switchboard final : public Engine::Component {
public:
    // A member function and its object: {this, &Ball::OnReset}. The function takes nothing, or the payload: as a
    // `const Engine::Value&`, as a plain value of exactly its type, or as a pointer, null if the payload is none such.
    class GenericHandler {
    public:
        template <class Owner, class Result, class Class, class... Payload>
        GenericHandler(Owner* owner, Result (Class::*method)(Payload...))
            : _owner(owner), _method(method), _call(kCall<Class, decltype(method), Payload...>) {}

        template <class Owner, class Result, class Class, class... Payload>
        GenericHandler(Owner* owner, Result (Class::*method)(Payload...) const)
            : _owner(owner), _method(method), _call(kCall<Class, decltype(method), Payload...>) {}

        // A handler that a class describes for the bus.
        GenericHandler(Engine::Tracked& owner, const Engine::OperationInfo& handler)
            : _owner(&owner), _method(handler.method), _call(handler.call) {}

        explicit operator bool() const { return static_cast<bool>(_owner); }
        bool operator==(const GenericHandler& other) const {
            return _owner == other._owner && _method == other._method;
        }
        void operator()(const Engine::Value& data) const;

    private:
        // The payload is unpacked as an operation's argument is.
        template <class Class, class Method, class... Payload>
        static constexpr auto kCall =
            &Engine::Detail::Call<Class, Method, Engine::Detail::Parameter<std::remove_cvref_t<Payload>>...>;

        Engine::Ref<Engine::Tracked> _owner;
        Engine::ErasedMember _method;
        void (*_call)(Engine::Tracked&, const Engine::ErasedMember&, const Engine::Value&);
    };

    static void Describe(Engine::Schema<Switchboard>& schema);

    // The first that was created while there was none; null once that one is gone.
    static Switchboard* This();

    // A handler that is there already is not added again.
    void ListenFor(std::string_view message, const GenericHandler& listener);
    void UnlistenFor(std::string_view message, const GenericHandler& listener);
    void UnlistenAll(const GenericHandler& listener);

    // Walks the live list: a handler added meanwhile runs too, and removing an earlier one skips the next.
    void Broadcast(std::string_view message, const Engine::Value& data = {});

private:
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view name) const;
    };

    struct SameName {
        using is_transparent = void;
        bool operator()(std::string_view a, std::string_view b) const;
    };

    void WhenCreated() override;
    void WhenDestroyed() override;
    void ReportChangeInBroadcast(std::string_view operation) const;

    std::unordered_map<std::string, std::vector<GenericHandler>, NameHash, SameName> _messageTable;
    bool _inMessageStack = false;
};

// The kind of the bus's messages. A class that answers one by a handler that its Describe gives, with
// `schema.Handler<BusMessages>(name, &Class::Method)`, lets data name it as a BusMessage; ListenForDescribed registers
// those handlers.
struct BusMessages {
    static constexpr bool kIgnoresCase = true;
};

using BusMessage = Engine::Message<BusMessages>;

// These go to the bus of the running game, and do nothing without one: a scene of a game's may outlast its bus.
void Broadcast(std::string_view message, const Engine::Value& data = {});
void ListenFor(std::string_view message, const Switchboard::GenericHandler& listener);
void UnlistenFor(std::string_view message, const Switchboard::GenericHandler& listener);
void ListenForDescribed(Engine::Component& listener);

}  // namespace ZorvikVune::Games
