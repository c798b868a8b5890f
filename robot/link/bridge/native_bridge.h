#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "robot/link/api/api_command_sender.h"
#include "robot/link/sistr/sistr_sender.h"
#include "robot/link/sistr/vocabulary.h"

// The one place that calls the link's entry points in the library Core. It is used, and raises its events, on the main
// thread alone.
namespace Zorvik::Bridge::NativeBridge {

// What a send returns while the bridge is stopped.
inline constexpr int kNotStarted = -1;

// Either does nothing if the bridge is that way already. Both may be called from inside a handler.
void Init();
void Final();

int SendSistr(NativeHandle object, const std::string& sistr, std::string* result = nullptr);
int SendApiCommand(NativeHandle toy, std::uint8_t did, std::uint8_t cid, std::span<const std::uint8_t> data,
                   std::uint8_t target);

int CreateNativeObject(NativeHandle& handle, Sistrs::SistrObjType type);
void DestroyNativeToy(NativeHandle handle);

// Empty, or -128 dBm, when there is no answer.
std::string NameFromDiscoveryString(const std::string& ds);
std::string IdentifierFromDiscoveryString(const std::string& ds);
std::int8_t RssiFromDiscoveryString(const std::string& ds);

void EnableLogging(bool isEnabled);

// The library's callback for replies: the one thing here that any thread may call.
void ApiResponseReceived(NativeHandle toy, std::uint8_t did, std::uint8_t cid, const std::uint8_t* data,
                         std::uint32_t length, std::uint8_t source);

inline Engine::Event<const Sistrs::ReceivedSistrEventArgs&> ReceivedSistr;
inline Engine::Event<const Api::ReceivedApiResponseEventArgs&> ReceivedApiResponse;
inline Engine::Event<const Api::ReceivedApiFailureEventArgs&> ReceivedApiFailure;

}  // namespace Zorvik::Bridge::NativeBridge
