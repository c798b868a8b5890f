/*
 * Defines what the robot models share: identity, connection state and the table of reply handlers.
 * The identity texts are fixed at construction, while the state and the disconnect flag are set
 * from outside. A model registers handlers by did and cid, sends through SendApiCommand and gets
 * the replies in those handlers.
 */
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>

#include "robot/link/api/api_response_handler.h"
#include "robot/link/toys/toy.h"

namespace Zorvik::Api {
// Declaring these is enough, as they are taken by reference here.
struct ReceivedApiResponseEventArgs;
struct ReceivedApiFailureEventArgs;
}  // namespace Zorvik::Api

namespace Zorvik::Bridge {
class INativeBridgeAdapter;
}

namespace Zorvik::Toys {

// The base of every model: sends commands under the robot's handle, and routes what comes back to their handlers.
class Toy : public IToy {
public:
    // The adapter must not be null, since it is asked for the name and identifier at once.
    Toy(std::shared_ptr<Bridge::INativeBridgeAdapter> adapter, NativeHandle nativeToy, std::string discoveryString);

    NativeHandle NativeToy() const final { return _nativeToy; }
    const std::string& Name() const final { return _name; }
    const std::string& DiscoveryString() const final { return _discoveryString; }
    const std::string& Identifier() const final { return _identifier; }
    ToyStates State() const final { return _state; }
    bool IntentionalDisconnect() const final { return _intentionalDisconnect; }
    std::string DebugName() const final { return _name; }

    void SleepAndDisconnect() final;
    void SetState(ToyStates state) final { _state = state; }
    // From here until PutAway the flag is false, so a disconnect in between reads as unintended.
    void ToyReady() final { _intentionalDisconnect = false; }
    void PutAway() final { _intentionalDisconnect = true; }
    // Drops the handle without destroying the native object. Afterwards SendApiCommand refuses,
    // and messages under the old handle find no handler.
    void Cleanup() final { _nativeToy = 0; }

    // Throws if the pair has a handler already.
    void RegisterApiResponseHandler(std::uint8_t did, std::uint8_t cid,
                                    std::unique_ptr<Api::IApiResponseHandler> handler);
    void SendApiCommand(std::uint8_t did, std::uint8_t cid, std::span<const std::uint8_t> data, std::uint8_t target);

private:
    Api::IApiResponseHandler* FindHandler(NativeHandle from, std::uint8_t did, std::uint8_t cid) const;
    void RouteResponse(const Api::ReceivedApiResponseEventArgs& reply);
    void RouteFailure(const Api::ReceivedApiFailureEventArgs& failure);

    // The order of these members matters: _name and _identifier are initialized through the
    // adapter and the discovery string, which must come first.
    std::shared_ptr<Bridge::INativeBridgeAdapter> _nativeBridgeAdapter;
    NativeHandle _nativeToy;
    std::string _discoveryString;
    std::string _name;
    std::string _identifier;
    // Owns the handlers; none is ever removed, so they live as long as the robot.
    std::map<std::pair<std::uint8_t, std::uint8_t>, std::unique_ptr<Api::IApiResponseHandler>> _responseMap;
    ToyStates _state = ToyStates::Disconnected;
    // True until the first ToyReady, so a robot that never became ready does not read as lost.
    bool _intentionalDisconnect = true;
};

}  // namespace Zorvik::Toys
