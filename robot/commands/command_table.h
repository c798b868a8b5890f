#pragma once

#include <memory>

#include "robot/commands/command.h"
#include "robot/link/toys/base_toy.h"

// What a model lists its commands with. Deriving from a table gives it the interfaces of every row.
namespace Zorvik::Commands {

// Turns the replies to one command into its event.
template <class... Record>
class ReplyHandler final : public Api::IApiResponseHandler {
public:
    ReplyHandler(Toys::IToy& toy, const ReplyEvent<Record...>& event) : _toy(toy), _event(event) {}

    void HandleApiReponse(std::span<const u8> data, u8) override {
        if (sizeof...(Record) == 0 || !data.empty()) {
            _event.Raise(_toy, PayloadReader(data).Read<Record>()...);
        }
    }

    void HandleApiFailure(MrspCodes, std::string_view, u8) override {}

private:
    Toys::IToy& _toy;
    const ReplyEvent<Record...>& _event;
};

template <class... Record>
void ListenFor(Toys::Toy& toy, u8 deviceId, u8 commandId, const ReplyEvent<Record...>& event) {
    toy.RegisterApiResponseHandler(deviceId, commandId, std::make_unique<ReplyHandler<Record...>>(toy, event));
}

// Rows that the robot sends unasked.
template <class... Rows>
class Messages : public Rows::Response... {
protected:
    void Bind(Toys::Toy& toy) { (ListenFor(toy, Rows::kDevice, Rows::kId, this->*Rows::kEvent), ...); }
};

// Rows that go to one processor.
template <auto Target, class... Rows>
class SentTo : public Rows::Command..., public Messages<Rows...> {
protected:
    void Bind(Toys::Toy& toy) {
        ((this->*Rows::kSender).Bind({&toy, Rows::kDevice, Rows::kId, static_cast<u8>(Target)}), ...);
        Messages<Rows...>::Bind(toy);
    }
};

// Rows whose caller names the processor.
template <class... Rows>
class SentToAny : public Rows::TargetCommand..., public Messages<Rows...> {
protected:
    void Bind(Toys::Toy& toy) {
        ((this->*Rows::kTargetSender).Bind({&toy, Rows::kDevice, Rows::kId}), ...);
        Messages<Rows...>::Bind(toy);
    }
};

// Joins lists of rows, and other tables.
template <class... Lists>
class CommandTable : public Lists... {
protected:
    void Bind(Toys::Toy& toy) { (Lists::Bind(toy), ...); }
};

}  // namespace Zorvik::Commands
