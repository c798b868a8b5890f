#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/core/text.h"
#include "robot/link/bridge/native_bridge_adapter.h"
#include "robot/models/toy_factory.h"

namespace Testing {

// Stands in for the library: keeps what is sent, as text, and answers only when told to. A robot's discovery string is
// its name.
class FakeBridge final : public Zorvik::Bridge::INativeBridgeAdapter, public std::enable_shared_from_this<FakeBridge> {
public:
    using Handle = Zorvik::NativeHandle;

    Zorvik::Toys::ToyPtr MakeToy(const std::string& name) {
        return Zorvik::Toys::ToyFactory::CreateToy(shared_from_this(), ++lastHandle, name, name);
    }

    // Since the last call, joined with " | ". A command reads "device/command>target payload", in hexadecimal.
    std::string Sent() { return fmt::format("{}", fmt::join(std::exchange(_sent, {}), " | ")); }

    void Reply(const Zorvik::Toys::IToy& toy, int did, int cid, std::vector<std::uint8_t> data = {}) {
        const auto length = static_cast<std::uint32_t>(data.size());
        ReceivedApiResponse.Raise(
            {toy.NativeToy(), static_cast<std::uint8_t>(did), static_cast<std::uint8_t>(cid), std::move(data), length});
    }

    void Report(Handle object, std::string_view sistr) {
        if (auto parsed = Zorvik::Sistrs::SistrFactory::ParseSistr(sistr)) {
            ReceivedSistr.Raise({object, std::move(*parsed)});
        }
    }

    void SendSistr(Handle object, const std::string& sistr) override {
        _sent.push_back(fmt::format("{} {}", object, sistr));
    }

    int SendApiCommand(Handle, std::uint8_t did, std::uint8_t cid, std::span<const std::uint8_t> data,
                       std::uint8_t target) override {
        _sent.emplace_back(
            Engine::Trim(fmt::format("{:02X}/{:02X}>{:02X} {:02X}", did, cid, target, fmt::join(data, " "))));
        return 0;
    }

    int CreateNativeObject(Handle& handle, Zorvik::Sistrs::SistrObjType) override {
        handle = canCreate ? ++lastHandle : 0;
        return canCreate ? 0 : -1;
    }

    void DestroyNativeToy(Handle handle) override { destroyed.push_back(handle); }
    std::string NameFromDiscoveryString(const std::string& ds) override { return ds; }
    std::string IdentifierFromDiscoveryString(const std::string& ds) override { return ds; }
    std::int8_t RssiFromDiscoveryString(const std::string&) override { return -60; }

    bool canCreate = true;
    Handle lastHandle = 0;
    std::vector<Handle> destroyed;

private:
    std::vector<std::string> _sent;
};

}  // namespace Testing
