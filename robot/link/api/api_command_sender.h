#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/event.h"
#include "robot/link/api/mrsp_codes.h"
#include "robot/link/native_handle.h"

namespace Zorvik::Api {

struct ReceivedApiResponseEventArgs {
    NativeHandle NativeObject = 0;
    std::uint8_t Did = 0;
    std::uint8_t Cid = 0;
    std::vector<std::uint8_t> Data;
    std::uint32_t DataLength = 0;  // As the library reported it.
    std::uint8_t Source = 0;
};

struct ReceivedApiFailureEventArgs {
    NativeHandle NativeObject = 0;
    std::uint8_t Did = 0;
    std::uint8_t Cid = 0;
    MrspCodes Mrsp = MrspCodes::Success;
    std::uint8_t Source = 0;
};

// Carries robot commands, named by device id and command id, and what comes back.
class IApiCommandSender {
public:
    virtual ~IApiCommandSender() = default;

    // Negative if the command was not taken.
    virtual int SendApiCommand(NativeHandle toy, std::uint8_t did, std::uint8_t cid, std::span<const std::uint8_t> data,
                               std::uint8_t target) = 0;

    Engine::Event<const ReceivedApiResponseEventArgs&> ReceivedApiResponse;
    Engine::Event<const ReceivedApiFailureEventArgs&> ReceivedApiFailure;
};

}  // namespace Zorvik::Api
