#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string_view>

#include "robot/link/api/mrsp_codes.h"

namespace Zorvik::Api {

// A reply that ends before its layout does.
class MalformedReply : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Takes what a robot answers to one command. The source is the processor that answered.
class IApiResponseHandler {
public:
    virtual ~IApiResponseHandler() = default;

    // May throw MalformedReply.
    virtual void HandleApiReponse(std::span<const std::uint8_t> data, std::uint8_t source) = 0;
    virtual void HandleApiFailure(MrspCodes mrsp, std::string_view description, std::uint8_t source) = 0;
};

}  // namespace Zorvik::Api
