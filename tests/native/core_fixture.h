#pragma once

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "native/core/core.h"
#include "native/simulation/simulation.h"

namespace Testing {

using Bytes = std::vector<uint8_t>;

struct Reply {
    uint8_t did = 0;
    uint8_t cid = 0;
    Bytes data;
    uint8_t code = 0;
};

// A started library on the stepped clock, with the default robots, and all that it has said.
class CoreTest : public testing::Test {
protected:
    CoreTest();
    ~CoreTest() override;

    // Registers the callbacks and starts the library.
    static void Start();
    static int32_t Tell(ZCB_Handle handle, const std::string& text);
    // Gives the attempt its time; `sistrs` then holds what it reported.
    static ZCB_Handle Connect(const std::string& name);
    // Sends a command, lets a moment pass, and returns its reply or failure. Code 255 stands for neither.
    static Reply Ask(ZCB_Handle robot, uint8_t did, uint8_t cid, const Bytes& payload = {}, uint8_t target = 0xFF);
    // The data of every message with these ids since `replies` was last cleared.
    static std::vector<Bytes> Heard(uint8_t did, uint8_t cid);
    static std::string Field(std::string_view robot, std::string_view field);

    static inline std::vector<std::string> sistrs;
    static inline std::vector<Reply> replies;
};

}  // namespace Testing
