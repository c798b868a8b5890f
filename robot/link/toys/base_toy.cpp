/*
 * Ties one robot object to the library through the adapter. Commands go out under the native
 * handle. Replies and failures come in through the adapter's events, where FindHandler lets
 * through those that bear this robot's handle and a registered pair of did and cid; the rest are
 * dropped without a log line.
 */
#include "robot/link/toys/base_toy.h"

#include "engine/core/log.h"
#include "robot/link/bridge/native_bridge_adapter.h"

namespace Zorvik::Toys {

Toy::Toy(std::shared_ptr<Bridge::INativeBridgeAdapter> adapter, NativeHandle nativeToy, std::string discoveryString)
    : _nativeBridgeAdapter(std::move(adapter)),
      _nativeToy(nativeToy),
      _discoveryString(std::move(discoveryString)),
      _name(_nativeBridgeAdapter->NameFromDiscoveryString(_discoveryString)),
      _identifier(_nativeBridgeAdapter->IdentifierFromDiscoveryString(_discoveryString)) {
    // Subscribed last, when the members that the routing reads are set.
    _nativeBridgeAdapter->ReceivedApiResponse.Subscribe(this, &Toy::RouteResponse);
    _nativeBridgeAdapter->ReceivedApiFailure.Subscribe(this, &Toy::RouteFailure);
}

void Toy::SleepAndDisconnect() {
    // Sends the request and no more: neither _state nor _intentionalDisconnect changes here.
    _nativeBridgeAdapter->SendBridgeOperation(_nativeToy, Sistrs::SistrName::SleepAndDisconnect);
}

void Toy::RegisterApiResponseHandler(std::uint8_t did, std::uint8_t cid,
                                     std::unique_ptr<Api::IApiResponseHandler> handler) {
    // try_emplace leaves an existing handler in place and reports false, so the first registration
    // stands.
    if (!_responseMap.try_emplace({did, cid}, std::move(handler)).second) {
        throw std::logic_error(fmt::format("Command {:02X}/{:02X} already has a handler.", did, cid));
    }
}

void Toy::SendApiCommand(std::uint8_t did, std::uint8_t cid, std::span<const std::uint8_t> data, std::uint8_t target) {
    // Handle 0 means the library itself or no object, so a robot command must not go out under it.
    if (_nativeToy == 0) {
        Engine::Log::Error("Attempted to send an API command to a null native toy.");
        return;
    }
    _nativeBridgeAdapter->SendApiCommand(_nativeToy, did, cid, data, target);
}

// The pointer is borrowed from _responseMap. Null covers both another robot's message and a pair
// without a handler.
Api::IApiResponseHandler* Toy::FindHandler(NativeHandle from, std::uint8_t did, std::uint8_t cid) const {
    if (from != _nativeToy) {
        return nullptr;
    }
    const auto found = _responseMap.find({did, cid});
    return found == _responseMap.end() ? nullptr : found->second.get();
}

void Toy::RouteResponse(const Api::ReceivedApiResponseEventArgs& reply) {
    Api::IApiResponseHandler* handler = FindHandler(reply.NativeObject, reply.Did, reply.Cid);
    if (!handler) {
        return;
    }
    const ToyPtr keepAlive = weak_from_this().lock();  // A listener may make the registry drop the robot.
    try {
        // The handler belongs to _responseMap, so keepAlive holds it too while it runs. A
        // malformed reply is logged and dropped; other exceptions leave this method.
        handler->HandleApiReponse(reply.Data, reply.Source);
    } catch (const Api::MalformedReply& error) {
        Engine::Log::Error("Malformed reply {:02X}/{:02X} from {}: {}", reply.Did, reply.Cid, _name, error.what());
    }
}

void Toy::RouteFailure(const Api::ReceivedApiFailureEventArgs& failure) {
    if (Api::IApiResponseHandler* handler = FindHandler(failure.NativeObject, failure.Did, failure.Cid)) {
        // The handler gets the code together with its name, which is Unknown for a byte past Busy.
        handler->HandleApiFailure(failure.Mrsp, Zorvik::ToString(failure.Mrsp), failure.Source);
    }
}

}  // namespace Zorvik::Toys
