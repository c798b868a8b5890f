#pragma once

// Where the warehouse takes records in.
namespace Zorvik::Platform::Warehouse {

inline constexpr char kMockIngressRoute[] = "/api/v1/ingress/mock";
inline constexpr char kBoteventsIngressRoute[] = "/api/v1/ingress/botevents";
inline constexpr char kWendrakelIngressRoute[] = "/api/v1/ingress/bot/wendrakel";
inline constexpr char kAppWendrakelIngressRoute[] = "/api/v1/ingress/app/wendrakel";
inline constexpr char kSmartToyWobrinIngressRoute[] = "/api/v1/ingress/smarttoy/wobrin";
inline constexpr char kPelkQZTIngressRoute[] = "/api/v1/ingress/pelk/qzt";
inline constexpr char kOrlumbexIngressRoute[] = "/api/v1/ingress/orlumbex";
inline constexpr char kVuneIngressRoute[] = "/api/v1/ingress/vune";

}  // namespace Zorvik::Platform::Warehouse
