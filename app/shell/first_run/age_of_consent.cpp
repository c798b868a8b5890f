/*
 * Asks the age-gate service for the age of consent and the country, and holds the outcome for the
 * rest of the run. Check waits for the reply frame by frame and hands its body to ReadReply, and
 * the state stays Unknown until one of them settles it. The container passes questions on to the
 * single checker, so a scene can refer to it without holding it.
 */
#include "app/shell/first_run/age_of_consent.h"

#include "app/services/service_settings.h"
#include "engine/device/http.h"
#include "engine/device/json_value.h"

namespace ZorvikVune::AppStart {

constexpr float kTimeoutSeconds = 10;

REGISTER_COMPONENT(CheckForAgeOfConsentBehaviour);
REGISTER_COMPONENT(CheckForAgeOfConsentContainerBehaviour);

// Answers false while the check is pending, after it has failed and when there is no checker, so
// an unknown country counts as unreachable.
bool CheckForAgeOfConsentBehaviour::IsStoreReachable() {
    const auto* checker = Instance();
    return checker && checker->_state == AgeOfConsentStates::CheckSucceeded && checker->_countryCode != "CN";
}

Engine::Routine CheckForAgeOfConsentBehaviour::Check() {
    const std::string address = ServiceSettings::Get(ServiceSettings::kAgeGate);
    if (address.empty()) {
        Engine::Log::Info("veldomar - no age of consent service is set, so none is asked.");
        _state = AgeOfConsentStates::CheckFailed;
        co_return;
    }
    Engine::Log::Info("veldomar - pinging for age of consent.");
    const Engine::Transfer request = Engine::Use<Engine::Http>().Read(address);
    const double deadline = Engine::Time::Now() + kTimeoutSeconds;
    while (!request.IsDone() && Engine::Time::Now() < deadline) {
        co_await Engine::NextFrame();
    }
    // Asked again because the loop ends for either reason. A reply that is complete by the last
    // look counts, even if the deadline has passed as well.
    if (request.IsDone() && request.Reply().error.empty()) {
        ReadReply(request.Reply().body);
    } else {
        Engine::Log::Info("veldomar - age of consent ping {}.", request.IsDone() ? "hit an error" : "timed out");
        _state = AgeOfConsentStates::CheckFailed;
    }
}

void CheckForAgeOfConsentBehaviour::ReadReply(const std::string& reply) {
    try {
        const auto json = Engine::JsonValue::Parse(reply);

        // A reply that names no age must not make everybody of age.
        const int age = json["AgeGate"].Int(-1);
        // An age of 0 is accepted; only a missing or negative one is refused, through the same
        // handler as a reply that cannot be parsed.
        if (age < 0) {
            throw Engine::JsonError("no age of consent");
        }
        _countryCode = json["Country"].Text();
        _ageOfConsent = age;
        // Set after the country and the age, so that CheckSucceeded means both are filled in.
        _state = AgeOfConsentStates::CheckSucceeded;
        Engine::Log::Info("veldomar - age of consent received as {}", age);
    } catch (const Engine::JsonError&) {
        Engine::Log::Info("veldomar - age of consent ping threw an exception.");
        _state = AgeOfConsentStates::CheckFailed;
    }
}

AgeOfConsentStates CheckForAgeOfConsentContainerBehaviour::AgeOfConsentState() const {
    const auto* checker = CheckForAgeOfConsentBehaviour::Instance();
    return checker ? checker->AgeOfConsentState() : AgeOfConsentStates::Unknown;
}

int CheckForAgeOfConsentContainerBehaviour::AgeOfConsent() const {
    const auto* checker = CheckForAgeOfConsentBehaviour::Instance();
    return checker ? checker->AgeOfConsent() : -1;
}

}  // namespace ZorvikVune::AppStart
