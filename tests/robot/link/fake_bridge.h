#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "robot/link/bridge/native_bridge_adapter.h"
#include "robot/link/toys/toy.h"

namespace Testing {

// Stands in for the library: keeps what is sent, as text, and answers only when told to. A robot's discovery string is
// its name.
class FakeBridge final : public Zorvik::Bridge::INativeBridgeAdapter, public std::enable_shared_from_this<FakeBridge> {
public:
    using Handle = Zorvik::NativeHandle;

    // Made in its own file, so that a test builds none of the bridge's parts.
    static std::shared_ptr<FakeBridge> Make();

    Zorvik::Toys::ToyPtr MakeToy(const std::string& name);

    // Since the last call, joined with " | ". A command reads "device/command>target payload", in hexadecimal.
    std::string Sent();

    void Reply(const Zorvik::Toys::IToy& toy, int did, int cid, std::vector<std::uint8_t> data = {});
    void Fail(const Zorvik::Toys::IToy& toy, int did, int cid, Zorvik::MrspCodes mrsp, std::uint8_t source = 0);
    void Report(Handle object, std::string_view sistr);

    void SendSistr(Handle object, const std::string& sistr) override;
    int SendApiCommand(Handle, std::uint8_t did, std::uint8_t cid, std::span<const std::uint8_t> data,
                       std::uint8_t target) override;
    int CreateNativeObject(Handle& handle, Zorvik::Sistrs::SistrObjType) override;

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
