#pragma once

#include "engine/core/event.h"
#include "robot/commands/payload.h"
#include "robot/link/toys/toy.h"

// Each device's header declares its commands in rows, below the device's id, kDeviceId. The row
//
//     ZORVIK_QUERY(0x25, GetVoltage, ReadingTypes readingType);
//
// forms three interfaces, which a robot has if its model lists the row's class, GetVoltageCommand:
//
//     IGetVoltageCommand         GetVoltage(readingType)
//     IGetVoltageTargetCommand   GetVoltage(readingType, targetId)
//     IGetVoltageResponse        the event GetVoltageResponseHandler(toy, GetVoltageResponseEventArgs)
//
// Arguments go out, and a record's fields come in, in the order in which they are written. A command that fails, and a
// reply that is empty or too short for its record, raise nothing.
namespace Zorvik::Toys {
class Toy;
}

namespace Zorvik::Commands {

// The target of a robot that has no processors to choose from.
inline constexpr u8 kNoTarget = 255;

// Where one robot's command goes.
struct Route {
    Toys::Toy* toy = nullptr;
    u8 deviceId = 0;
    u8 commandId = 0;
    u8 targetId = kNoTarget;

    void Send(const PayloadWriter& payload, u8 target) const;
};

template <class Signature>
struct InOrder;

// The usual layout of a payload.
template <class... Args>
struct InOrder<void(Args...)> {
    static void Pack([[maybe_unused]] PayloadWriter& payload, Args... args) { payload.Write(args...); }
};

// Called like a function with the arguments of Pack, and then those of Target, which is a u8 or nothing.
template <auto Pack, class Signature, class... Target>
class BasicSender;

template <auto Pack, class... Args, class... Target>
class BasicSender<Pack, void (*)(PayloadWriter&, Args...), Target...> {
public:
    void Bind(Route route) { _route = route; }

    void operator()(Args... args, Target... targetId) const {
        PayloadWriter payload;
        Pack(payload, args...);
        u8 target = _route.targetId;
        ((target = targetId), ...);
        _route.Send(payload, target);
    }

private:
    Route _route;
};

template <auto Pack>
using Sender = BasicSender<Pack, decltype(Pack)>;

template <auto Pack>
using TargetSender = BasicSender<Pack, decltype(Pack), u8>;

// Passes the robot, and the record if there is one.
template <class... Record>
using ReplyEvent = Engine::Event<Toys::IToy&, const Record&...>;

}  // namespace Zorvik::Commands

// A command that is only acknowledged, and its arguments.
#define ZORVIK_COMMAND(id, Name, ...) ZORVIK_SENDING_ROW(id, Name, &InOrder<void(__VA_ARGS__)>::Pack)

// The same, with a function void(PayloadWriter&, arguments...) that lays out the payload.
#define ZORVIK_PACKED_COMMAND(id, Name, pack) ZORVIK_SENDING_ROW(id, Name, &pack)

// A command that is answered with the record <Name>ResponseEventArgs, and its arguments.
#define ZORVIK_QUERY(id, Name, ...) \
    ZORVIK_SENDING_ROW(id, Name, &InOrder<void(__VA_ARGS__)>::Pack, Name##ResponseEventArgs)

// What a robot sends unasked, with the record <Name>EventArgs or without: I<Name> has the event <Name>Handler.
#define ZORVIK_MESSAGE(id, Name) ZORVIK_RECEIVING_ROW(id, Name, Name##EventArgs)
#define ZORVIK_SIGNAL(id, Name) ZORVIK_RECEIVING_ROW(id, Name)

// Not polymorphic: a robot is reached through the toy it is, and cast from there to what it has. A virtual destructor
// here would give each model a table of its own for every row it lists.
#define ZORVIK_INTERFACE(Interface, ...) \
    struct Interface {                   \
        __VA_ARGS__;                     \
                                         \
    protected:                           \
        ~Interface() = default;          \
    }

#define ZORVIK_SENDING_ROW(id, Name, pack, ...)                                         \
    ZORVIK_INTERFACE(I##Name##Command, Sender<pack> Name);                              \
    ZORVIK_INTERFACE(I##Name##TargetCommand, TargetSender<pack> Name);                  \
    ZORVIK_INTERFACE(I##Name##Response, ReplyEvent<__VA_ARGS__> Name##ResponseHandler); \
    struct Name##Command {                                                              \
        using Command = I##Name##Command;                                               \
        using TargetCommand = I##Name##TargetCommand;                                   \
        using Response = I##Name##Response;                                             \
        static constexpr u8 kDevice = kDeviceId;                                        \
        static constexpr u8 kId = id;                                                   \
        static constexpr auto kSender = &Command::Name;                                 \
        static constexpr auto kTargetSender = &TargetCommand::Name;                     \
        static constexpr auto kEvent = &Response::Name##ResponseHandler;                \
    }

#define ZORVIK_RECEIVING_ROW(id, Name, ...)                           \
    ZORVIK_INTERFACE(I##Name, ReplyEvent<__VA_ARGS__> Name##Handler); \
    struct Name##Command {                                            \
        using Response = I##Name;                                     \
        static constexpr u8 kDevice = kDeviceId;                      \
        static constexpr u8 kId = id;                                 \
        static constexpr auto kEvent = &Response::Name##Handler;      \
    }
