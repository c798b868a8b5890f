/*
 * Runs the library on a clock that the tests step by hand, and gathers what its callbacks say in
 * two static lists, `sistrs` and `replies`. The callbacks capture nothing, so the lists must be
 * static, and the constructor empties them for each test. Connect and Ask clear the list that they
 * fill, send, then step the clock so that the answer can arrive.
 */
#include "tests/native/core_fixture.h"

namespace Testing {

CoreTest::CoreTest() {
    Simulation::Reset();
    sistrs.clear();
    replies.clear();
    Start();
}

CoreTest::~CoreTest() {
    ZCB_SDKFinal();
    FWUFinal();
}

void CoreTest::Start() {
    ZCB_SDKInit();
    ZCB_registerReceivedSistrCallback([](ZCB_Handle, const char* text) { sistrs.emplace_back(text); });
    ZCB_registerReceivedAPIResponseCallback(
        [](ZCB_Handle, uint8_t did, uint8_t cid, const uint8_t* data, uint32_t length, uint8_t) {
            // The entry owns a copy of the bytes, so it stays readable after the callback has
            // returned.
            replies.push_back({did, cid, Bytes(data, data + length)});
        });
    ZCB_registerAPICommandFailedCallback([](ZCB_Handle, uint8_t did, uint8_t cid, uint8_t code, uint8_t) {
        // A failure has no data but goes into the same list, so Heard returns an empty entry for
        // it.
        replies.push_back({did, cid, {}, code});
    });
}

int32_t CoreTest::Tell(ZCB_Handle handle, const std::string& text) {
    return ZCB_sendSistr(handle, text.c_str(), nullptr, nullptr);
}

ZCB_Handle CoreTest::Connect(const std::string& name) {
    ZCB_Handle handle = 0;
    ZCB_createToy(&handle);
    sistrs.clear();
    Tell(handle, "b:connecttoyds(ds=" + name + "/id/-50;)");
    Simulation::Step(1);
    return handle;
}

Reply CoreTest::Ask(ZCB_Handle robot, uint8_t did, uint8_t cid, const Bytes& payload, uint8_t target) {
    replies.clear();
    ZCB_sendAPICommand(robot, did, cid, payload.data(), static_cast<uint32_t>(payload.size()), target);
    EXPECT_TRUE(replies.empty()) << "a reply came inside the call";
    Simulation::Step(0.015);
    // The first match is taken. Messages with other ids, such as a running stream, may come before
    // it, and they stay in `replies` for Heard.
    const auto found = std::ranges::find_if(replies, [&](auto& reply) { return reply.did == did && reply.cid == cid; });
    return found == replies.end() ? Reply{.code = 255} : *found;
}

std::vector<Bytes> CoreTest::Heard(uint8_t did, uint8_t cid) {
    std::vector<Bytes> heard;
    for (const Reply& reply : replies) {
        if (reply.did == did && reply.cid == cid) {
            heard.push_back(reply.data);
        }
    }
    return heard;
}

std::string CoreTest::Field(std::string_view robot, std::string_view field) {
    return Simulation::Field(Simulation::Snapshot(robot), field);
}

}  // namespace Testing
