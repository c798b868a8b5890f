#pragma once

#include <string>
#include <string_view>

// The addresses, keys and secrets under `services` in the settings file. None is built in, and each may be left out.
namespace ZorvikVune::ServiceSettings {

inline constexpr char kContent[] = "content";
inline constexpr char kWarehouse[] = "warehouse";
inline constexpr char kSignups[] = "signups";
inline constexpr char kFeedback[] = "feedback";
inline constexpr char kAgeGate[] = "ageGate";
inline constexpr char kEventApi[] = "eventApi";
inline constexpr char kEventApiKey[] = "eventApiKey";
inline constexpr char kAnalyticsKey[] = "analyticsKey";
inline constexpr char kSignupSecret[] = "signupSecret";
inline constexpr char kEducationAppPage[] = "educationAppPage";
inline constexpr char kProgrammingAppPage[] = "programmingAppPage";

// The values of other deployments than the production one have these before their names.
inline constexpr char kStaging[] = "staging.";
inline constexpr char kDevelopment[] = "development.";
inline constexpr char kTesting[] = "testing.";

// Whether the app reads a setting of that name.
bool IsKnown(std::string_view name);

std::string Get(std::string_view name, std::string_view deployment = {});

// The value for the deployment that this build talks to.
std::string GetForDeployTarget(std::string_view name);

}  // namespace ZorvikVune::ServiceSettings
