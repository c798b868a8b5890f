/*
 * Asks the active robot for its address and shows the formatted reply. ActiveToyChanged drops the
 * former request, RequestAddress picks the query that suits the model, and Request subscribes to
 * the reply before sending. The AddressIn overloads reduce the three kinds of reply to one string,
 * so a single handler serves them all.
 */
#include "app/shell/utilities/mac_address.h"
#include "engine/ui/text.h"
#include "robot/commands/v1/core.h"
#include "robot/commands/v2/system_info.h"
#include "robot/connection/interaction/toy_command.h"

namespace ZorvikVune::RamExtensions {
namespace {

using Zorvik::Commands::Core::GetBluetoothInfoCommand;
using Zorvik::Commands::Core::GetBluetoothInfoResponseEventArgs;
using Zorvik::Commands::SystemInfo::GetMacAddressCommand;
using Zorvik::Commands::SystemInfo::GetMacAddressResponseEventArgs;
using Zorvik::Commands::SystemInfo::GetUidCommand;
using Zorvik::Commands::SystemInfo::GetUidResponseEventArgs;
using Zorvik::Toys::IToy;
using Zorvik::Toys::ToyTypes;

// The overload is picked by the type of the reply when Request is compiled, so a further kind of
// query needs its own AddressIn.
std::string AddressIn(const GetBluetoothInfoResponseEventArgs& reply) {
    return reply.Address;
}

std::string AddressIn(const GetMacAddressResponseEventArgs& reply) {
    return reply.MacAddress;
}

std::string AddressIn(const GetUidResponseEventArgs& reply) {
    std::string digits;
    for (const auto byte : reply.Uid) {
        // Each byte gives two lower-case digits and keeps its leading zero: the bytes 10 and 255
        // become "0aff". Without the padding, different identifiers could give the same text.
        digits += fmt::format("{:02x}", byte);
    }
    return digits;
}

// Asks the active robot for its address, in whichever way its model has, and shows it.
class DisplayMacAddress final : public ZorvikRam::ToyInteraction::AbstractToyCommand<IToy> {
public:
    static void Describe(Engine::Schema<DisplayMacAddress>& schema) {
        schema.Base<ToyCommandBase>().Field("macText", &DisplayMacAddress::_macText);
    }

private:
    void ActiveToyChanged(IToy* /*former*/, IToy* current) override {
        // Ending the old subscription keeps a late reply of the former robot from replacing the
        // text of the new one.
        _request.reset();
        if (current && !RequestAddress(*current)) {
            Engine::Log::Error("The interfaces required for mac address requesting were not found on toy type {}",
                               Engine::EnumName(current->ToyType()));
        }
    }

    // False if the robot lacks what its model should have.
    bool RequestAddress(IToy& toy) {
        switch (toy.ToyType()) {
            case ToyTypes::ZorvikJexoPlus:
                Request<GetUidCommand>(toy);
                return true;
            case ToyTypes::ZorvikVune:
            case ToyTypes::ZorvikJexo:
                return Request<GetMacAddressCommand>(toy);
            case ToyTypes::DwixPlus:
            case ToyTypes::Zorvik:
                return Request<GetBluetoothInfoCommand>(toy);
            default:
                // This case logs its own error and returns true, so that the caller does not log a
                // second one about interfaces.
                Engine::Log::Error("Mac address requesting not supported on toys of type {}",
                                   Engine::EnumName(toy.ToyType()));
                return true;
        }
    }

    template <class Query>
    bool Request(IToy& toy) {
        // Query supplies both interface types and two member pointers: kEvent names the event of
        // the reply, and kSender the method that sends the command.
        auto* command = toy.As<typename Query::Command>();
        auto* response = toy.As<typename Query::Response>();
        if (!command || !response) {
            return false;
        }
        (response->*Query::kEvent).Subscribe(&_request.emplace(), [this](IToy&, const auto& reply) {
            // The handler stays after the first reply, so another reply from the same robot sets
            // the text again.
            _macText->SetText(MacAddressFormatter::FormatMacAddress(AddressIn(reply)));
        });
        (command->*Query::kSender)();
        return true;
    }

    Engine::Ref<Engine::Text> _macText;

    // Owns the subscription to the reply, which ends with it.
    std::optional<Engine::Tracked> _request;
};

}  // namespace

REGISTER_COMPONENT(DisplayMacAddress);

}  // namespace ZorvikVune::RamExtensions
