/*
 * Starts and stops the library Core, sends it control strings and robot commands, and brings its
 * callbacks to the main thread. The shared state is `running`: while it is null, both sends return
 * kNotStarted without reaching the library. Incoming data takes the other way: a callback packs
 * its arguments into a call, MainThreadEventQueue carries it over, and the matching event is
 * raised when the queue is drained.
 */
#include "robot/link/bridge/native_bridge.h"

#include <limits>
#include <memory>

#include "engine/core/text.h"
#include "engine/device/device.h"
#include "engine/scene/world.h"
#include "native/core/core.h"
#include "robot/link/bridge/main_thread_event_queue.h"
#include "robot/link/debug/dlog.h"
#include "robot/link/utilities/encoding.h"

namespace Zorvik::Bridge::NativeBridge {
namespace {

using namespace Sistrs;
namespace DLog = Debug::DLog;

// The callbacks come on the library's threads, with buffers that last only as long as the call.

void SistrReceived(ZCB_Handle object, const char* text) {
    if (!text || !*text) {
        DLog::Warn("Error parsing sistr string. String is null or empty");
        return;
    }
    // Parsed on the library's thread, so a malformed string takes no place in the queue.
    std::optional<ParsedSistr> sistr = SistrFactory::ParseSistr(text);
    if (!sistr) {
        DLog::Warn("Error parsing sistr string. String = {}", text);
        return;
    }
    // The lambda owns its copy of the text, because the library's buffer is gone by the time the
    // queue runs it.
    MainThreadEventQueue::Enqueue([text = std::string(text), args = ReceivedSistrEventArgs{object, std::move(*sistr)}] {
        DLog::LowLevel("Received sistr: {}", text);
        ReceivedSistr.Raise(args);
    });
}

void ApiFailureReceived(ZCB_Handle toy, uint8_t did, uint8_t cid, uint8_t mrsp, uint8_t source) {
    const Api::ReceivedApiFailureEventArgs args{toy, did, cid, static_cast<MrspCodes>(mrsp), source};
    MainThreadEventQueue::Enqueue([args] { ReceivedApiFailure.Raise(args); });
}

// The library runs for as long as this lives.
class RunningLibrary final : public Engine::Tracked {
public:
    RunningLibrary() {
        ZCB_SDKInit();
        // Instance() makes the queue if there is none, ahead of the registrations below, since
        // Enqueue drops what arrives with no queue alive. At exit Final runs while the entries
        // still exist.
        MainThreadEventQueue::Instance().AppExiting.Subscribe(this, [] { Final(); });
        ZCB_registerReceivedSistrCallback(&SistrReceived);
        ZCB_registerReceivedAPIResponseCallback(&ApiResponseReceived);
        ZCB_registerAPICommandFailedCallback(&ApiFailureReceived);
    }

    // Callbacks come off before the library is shut down. Calls already in the queue are not
    // withdrawn, so their events may still be raised after the stop.
    ~RunningLibrary() override {
        ZCB_unregisterReceivedSistrCallback(&SistrReceived);
        ZCB_unregisterReceivedAPIResponseCallback(&ApiResponseReceived);
        ZCB_unregisterAPICommandFailedCallback(&ApiFailureReceived);
        ZCB_SDKFinal();
    }
};

// Null means stopped; holding the object is what keeps the library up.
std::unique_ptr<RunningLibrary> running;

// Puts one question and takes the answer from the send itself: getnameds about X goes out as
// b:getnameds(ds=X;). A negative code, which includes kNotStarted, gives an empty text.
std::string AskAbout(const std::string& ds, std::string_view question) {
    std::string answer;
    const std::string sistr =
        SistrFactory::MakeSistr(SistrType::BridgeOperation, question, {{SistrArg::DiscoveryString, ds}});
    return SendSistr(0, sistr, &answer) < 0 ? "" : answer;
}

}  // namespace

void ApiResponseReceived(ZCB_Handle toy, uint8_t did, uint8_t cid, const uint8_t* data, uint32_t length,
                         uint8_t source) {
    // With null data both pointers are null, which makes an empty range; otherwise the range spans
    // `length` bytes.
    Api::ReceivedApiResponseEventArgs args{toy, did, cid, {data, data ? data + length : data}, length, source};
    MainThreadEventQueue::Enqueue([args = std::move(args)] { ReceivedApiResponse.Raise(args); });
}

void Init() {
    // An app that is quitting has no frames left in which to hear from the library, or to stop it.
    if (!running && !Engine::World::Current().IsQuitting()) {
        running = std::make_unique<RunningLibrary>();
    }
}

void Final() {
    // reset() clears the pointer before the destructor runs, so a send or another Final during the
    // shutdown finds the bridge stopped.
    running.reset();
}

int SendSistr(NativeHandle object, const std::string& sistr, std::string* result) {
    // Cleared first, so that no older text is left when the send is not made or brings no answer.
    if (result) {
        result->clear();
    }
    if (!running) {
        return kNotStarted;
    }
    DLog::LowLevel("Sending sistr: {}", sistr);
    char* answer = nullptr;
    int32_t length = 0;
    const int code = ZCB_sendSistr(object, sistr.c_str(), &answer, &length);
    if (length > 0) {
        // The library allocated the answer, so it goes back through ZCB_freeOutData, even when the
        // caller wants no result or the repair throws.
        const std::unique_ptr<char, decltype(&ZCB_freeOutData)> owned(answer, &ZCB_freeOutData);
        if (result) {
            *result = Utilities::RepairUtf8({answer, static_cast<std::size_t>(length)});
        }
    }
    return code;
}

int SendApiCommand(NativeHandle toy, std::uint8_t did, std::uint8_t cid, std::span<const std::uint8_t> data,
                   std::uint8_t target) {
    if (!running) {
        return kNotStarted;
    }
    const auto length = static_cast<uint32_t>(data.size());
    // An empty span goes out as null with length 0, whatever pointer it holds.
    return ZCB_sendAPICommand(toy, did, cid, data.empty() ? nullptr : data.data(), length, target);
}

int CreateNativeObject(NativeHandle& handle, SistrObjType type) {
    // The enumerator's position is the number that the library receives: Toy goes out as 2.
    return ZCB_createObject(&handle, static_cast<int32_t>(type));
}

void DestroyNativeToy(NativeHandle handle) {
    ZCB_destroyToy(handle);
}

std::string NameFromDiscoveryString(const std::string& ds) {
    return AskAbout(ds, SistrName::GetNameFromDiscoveryString);
}

std::string IdentifierFromDiscoveryString(const std::string& ds) {
    return AskAbout(ds, SistrName::GetIdentifierFromDiscoveryString);
}

std::int8_t RssiFromDiscoveryString(const std::string& ds) {
    // On Android the strength is the text after the last slash, so X/-67 gives -67 and no question
    // is sent. Elsewhere the library is asked. A text that yields no number gives -128, the lowest
    // int8_t.
    const bool isLastField = Engine::Use<Engine::Device>().GetPlatform() == Engine::Platform::Android;
    const std::string text =
        isLastField ? Engine::Split(ds, '/').back() : AskAbout(ds, SistrName::GetRssiFromDiscoveryString);
    return Engine::ParseNumber<std::int8_t>(text).value_or(std::numeric_limits<std::int8_t>::min());
}

void EnableLogging(bool isEnabled) {
    // The key carries the choice, not the value: b:setlogs(enable=1;) or b:setlogs(disable=1;).
    // While the bridge is stopped nothing is sent, and the choice is not kept for the next start.
    const SistrData data = {{isEnabled ? SistrArg::Enable : SistrArg::Disable, "1"}};
    SendSistr(0, SistrFactory::MakeSistr(SistrType::BridgeOperation, SistrName::SetLogs, data));
}

}  // namespace Zorvik::Bridge::NativeBridge
