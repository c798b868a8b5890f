#pragma once

#include <string>

#include "app/uikit/singleton.h"

namespace ZorvikVune::AppStart {

enum class AgeOfConsentStates { Unknown, CheckSucceeded, CheckFailed };

class IAgeOfConsentChecker {
public:
    virtual ~IAgeOfConsentChecker() = default;

    virtual AgeOfConsentStates AgeOfConsentState() const = 0;
    virtual int AgeOfConsent() const = 0;
};

// Asks the age-gate service, once a run, for the age of consent and the country where the user is.
class CheckForAgeOfConsentBehaviour final : public SingletonBehaviour<CheckForAgeOfConsentBehaviour>,
                                            public IAgeOfConsentChecker {
public:
    // Whether the check has placed the user in a country where the app stores can be reached.
    static bool IsStoreReachable();

    AgeOfConsentStates AgeOfConsentState() const override { return _state; }
    int AgeOfConsent() const override { return _ageOfConsent; }
    const std::string& CountryCode() const { return _countryCode; }

private:
    void FirstFrame() override { StartRoutine(Check()); }
    Engine::Routine Check();
    void ReadReply(const std::string& reply);

    AgeOfConsentStates _state = AgeOfConsentStates::Unknown;
    int _ageOfConsent = 0;
    std::string _countryCode;
};

// Stands in for the one checker within a scene.
class CheckForAgeOfConsentContainerBehaviour final : public Engine::Component, public IAgeOfConsentChecker {
public:
    AgeOfConsentStates AgeOfConsentState() const override;

    // -1 if there is no checker.
    int AgeOfConsent() const override;
};

}  // namespace ZorvikVune::AppStart
