/*
 * Puts an object with virtual methods in front of the free functions of NativeBridge. Outgoing
 * calls are forwarded with their arguments unchanged. Incoming events are raised again on the
 * adapter, so that its listeners depend on the interface and not on the bridge.
 */
#include "robot/link/bridge/native_bridge_adapter.h"

#include "engine/scene/world.h"
#include "robot/link/bridge/native_bridge.h"

namespace Zorvik::Bridge {
namespace {

// Made once in a run of the app, so that no later adapter restarts a bridge that was stopped on purpose.
struct FirstStart final : Engine::System {
    FirstStart() { NativeBridge::Init(); }
};

}  // namespace

NativeBridgeAdapter::NativeBridgeAdapter() {
    // Called for the effect of the constructor; the object it gives back is not used.
    Engine::Use<FirstStart>();
    // Inside the lambda the plain name ReceivedSistr is the adapter's own event, not the bridge's.
    // The same holds for the two below.
    NativeBridge::ReceivedSistr.Subscribe(this, [this](const auto& args) { ReceivedSistr.Raise(args); });
    NativeBridge::ReceivedApiResponse.Subscribe(this, [this](const auto& args) { ReceivedApiResponse.Raise(args); });
    NativeBridge::ReceivedApiFailure.Subscribe(this, [this](const auto& args) { ReceivedApiFailure.Raise(args); });
}

// The interface returns nothing for control strings, whereas SendApiCommand hands back the
// bridge's code, such as kNotStarted.
void NativeBridgeAdapter::SendSistr(NativeHandle object, const std::string& sistr) {
    NativeBridge::SendSistr(object, sistr);
}

int NativeBridgeAdapter::SendApiCommand(NativeHandle toy, std::uint8_t did, std::uint8_t cid,
                                        std::span<const std::uint8_t> data, std::uint8_t target) {
    return NativeBridge::SendApiCommand(toy, did, cid, data, target);
}

int NativeBridgeAdapter::CreateNativeObject(NativeHandle& handle, Sistrs::SistrObjType type) {
    return NativeBridge::CreateNativeObject(handle, type);
}

void NativeBridgeAdapter::DestroyNativeToy(NativeHandle handle) {
    NativeBridge::DestroyNativeToy(handle);
}

// Answered within the call: the library's reply comes back from the send, so there is no event to
// wait for.
std::string NativeBridgeAdapter::NameFromDiscoveryString(const std::string& ds) {
    return NativeBridge::NameFromDiscoveryString(ds);
}

std::string NativeBridgeAdapter::IdentifierFromDiscoveryString(const std::string& ds) {
    return NativeBridge::IdentifierFromDiscoveryString(ds);
}

std::int8_t NativeBridgeAdapter::RssiFromDiscoveryString(const std::string& ds) {
    return NativeBridge::RssiFromDiscoveryString(ds);
}

}  // namespace Zorvik::Bridge
