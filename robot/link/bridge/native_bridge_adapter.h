#pragma once

#include <cstdint>
#include <string>

#include "robot/link/api/api_command_sender.h"
#include "robot/link/sistr/sistr_sender.h"
#include "robot/link/sistr/vocabulary.h"

namespace Zorvik::Bridge {

// Makes and frees the library's objects.
class INativeToyGenerator {
public:
    virtual ~INativeToyGenerator() = default;

    // Negative on failure.
    virtual int CreateNativeObject(NativeHandle& handle, Sistrs::SistrObjType type) = 0;
    virtual void DestroyNativeToy(NativeHandle handle) = 0;
};

// Reads a discovery string, the library's description of one advertising robot. A text that cannot be read is empty.
class IDiscoveryStringParser {
public:
    virtual ~IDiscoveryStringParser() = default;

    virtual std::string NameFromDiscoveryString(const std::string& ds) = 0;
    virtual std::string IdentifierFromDiscoveryString(const std::string& ds) = 0;
    virtual std::int8_t RssiFromDiscoveryString(const std::string& ds) = 0;
};

// All that the registry and the robots see of the library.
class INativeBridgeAdapter : public Sistrs::ISistrSender,
                             public Api::IApiCommandSender,
                             public INativeToyGenerator,
                             public IDiscoveryStringParser {};

// The process-wide bridge as an object. The first one starts the bridge.
class NativeBridgeAdapter final : public INativeBridgeAdapter, public Engine::Tracked {
public:
    NativeBridgeAdapter();

    void SendSistr(NativeHandle object, const std::string& sistr) override;
    int SendApiCommand(NativeHandle toy, std::uint8_t did, std::uint8_t cid, std::span<const std::uint8_t> data,
                       std::uint8_t target) override;
    int CreateNativeObject(NativeHandle& handle, Sistrs::SistrObjType type) override;
    void DestroyNativeToy(NativeHandle handle) override;
    std::string NameFromDiscoveryString(const std::string& ds) override;
    std::string IdentifierFromDiscoveryString(const std::string& ds) override;
    std::int8_t RssiFromDiscoveryString(const std::string& ds) override;
};

}  // namespace Zorvik::Bridge
