/*
 * Records outgoing traffic as text and raises incoming events on request, so a test plays both
 * ends of the link on one thread. Sending appends to one list, which Sent empties. Reply, Fail and
 * Report raise the bridge's events before they return, with no queue or frame between. Robots made
 * by MakeToy and native objects share one handle counter.
 */
#include "tests/robot/link/fake_bridge.h"

#include <fmt/format.h>

#include "engine/core/text.h"
#include "robot/models/toy_factory.h"

namespace Testing {

std::shared_ptr<FakeBridge> FakeBridge::Make() {
    return std::make_shared<FakeBridge>();
}

Zorvik::Toys::ToyPtr FakeBridge::MakeToy(const std::string& name) {
    return Zorvik::Toys::ToyFactory::CreateToy(shared_from_this(), ++lastHandle, name, name);
}

std::string FakeBridge::Sent() {
    return fmt::format("{}", fmt::join(std::exchange(_sent, {}), " | "));
}

void FakeBridge::Reply(const Zorvik::Toys::IToy& toy, int did, int cid, std::vector<std::uint8_t> data) {
    // The length is read before the move below, which may leave the vector empty.
    const auto length = static_cast<std::uint32_t>(data.size());
    ReceivedApiResponse.Raise(
        {toy.NativeToy(), static_cast<std::uint8_t>(did), static_cast<std::uint8_t>(cid), std::move(data), length});
}

void FakeBridge::Fail(const Zorvik::Toys::IToy& toy, int did, int cid, Zorvik::MrspCodes mrsp, std::uint8_t source) {
    ReceivedApiFailure.Raise(
        {toy.NativeToy(), static_cast<std::uint8_t>(did), static_cast<std::uint8_t>(cid), mrsp, source});
}

void FakeBridge::Report(Handle object, std::string_view sistr) {
    // Text that does not parse raises nothing.
    if (auto parsed = Zorvik::Sistrs::SistrFactory::ParseSistr(sistr)) {
        ReceivedSistr.Raise({object, std::move(*parsed)});
    }
}

void FakeBridge::SendSistr(Handle object, const std::string& sistr) {
    _sent.push_back(fmt::format("{} {}", object, sistr));
}

int FakeBridge::SendApiCommand(Handle, std::uint8_t did, std::uint8_t cid, std::span<const std::uint8_t> data,
                               std::uint8_t target) {
    // With no data the format ends in a space, which the trim removes: "13/0D>FF".
    _sent.emplace_back(
        Engine::Trim(fmt::format("{:02X}/{:02X}>{:02X} {:02X}", did, cid, target, fmt::join(data, " "))));
    return 0;
}

int FakeBridge::CreateNativeObject(Handle& handle, Zorvik::Sistrs::SistrObjType) {
    // A refusal gives handle 0 and -1, and does not use up a number.
    handle = canCreate ? ++lastHandle : 0;
    return canCreate ? 0 : -1;
}

}  // namespace Testing
