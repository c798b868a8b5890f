/*
 * Remembers which first-run steps are done and whether the user is of age, all as flags in the
 * preferences. The slider's value goes through ChangedAge to SetAge, which keeps the age in memory
 * and shows it. ConfirmAge then compares that age with the checker's limit and stores just the
 * result.
 */
#include "app/shell/first_run/first_run.h"

#include "app/shell/first_run/age_of_consent.h"
#include "engine/device/preferences.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace ZorvikVune::AppStart {
namespace {

constexpr std::string_view kIsUserOfAgePrefsKey = "IsUserOfAge";
constexpr int kHighestAge = 60;

// Holds when the age-gate service has not answered.
constexpr int kDefaultAgeOfConsent = 13;

}  // namespace

REGISTER_COMPONENT(FtueStepProgressBehaviour);
REGISTER_COMPONENT(InvokeEventIfFtueStepCompleted);
REGISTER_COMPONENT(FtueAgeSelect);

void FtueStepProgressBehaviour::Describe(Engine::Schema<FtueStepProgressBehaviour>& schema) {
    schema.Field("ftueStep", &FtueStepProgressBehaviour::_ftueStep)
        .Operation("SetFtueStepCompleted", &FtueStepProgressBehaviour::SetFtueStepCompleted)
        .Operation("SetFtueStepIncomplete", &FtueStepProgressBehaviour::SetFtueStepIncomplete);
}

bool FtueStepProgressBehaviour::IsFtueStepComplete() const {
    // The enumerator's name is the key, so AgeGate is kept under "AgeGate". Renaming an enumerator
    // loses what was stored for that step, while reordering them does not.
    return Engine::Use<Engine::Preferences>().GetFlag(Engine::EnumName(_ftueStep));
}

void FtueStepProgressBehaviour::SetFtueStepCompleted() {
    Engine::Use<Engine::Preferences>().SetFlag(Engine::EnumName(_ftueStep), true);
}

void FtueStepProgressBehaviour::SetFtueStepIncomplete() {
    Engine::Use<Engine::Preferences>().SetFlag(Engine::EnumName(_ftueStep), false);
}

void InvokeEventIfFtueStepCompleted::Describe(Engine::Schema<InvokeEventIfFtueStepCompleted>& schema) {
    schema.Field("ftueStepProgress", &InvokeEventIfFtueStepCompleted::_ftueStepProgress)
        .Field("eventToInvoke", &InvokeEventIfFtueStepCompleted::_eventToInvoke)
        .Operation("InvokeEventIfFtueStepCompelted", &InvokeEventIfFtueStepCompleted::InvokeEventIfFtueStepCompelted);
}

void InvokeEventIfFtueStepCompleted::InvokeEventIfFtueStepCompelted() {
    if (_ftueStepProgress->IsFtueStepComplete()) {
        _eventToInvoke.Invoke();
    }
}

void FtueAgeSelect::Describe(Engine::Schema<FtueAgeSelect>& schema) {
    schema.Field("ageLabel", &FtueAgeSelect::_ageLabel)
        .Field("ageSlider", &FtueAgeSelect::_ageSlider)
        .Field("ageOfConsentChecker", &FtueAgeSelect::_ageOfConsentChecker)
        .Field("ftueStepProgress", &FtueAgeSelect::_ftueStepProgress)
        .Operation("ChangedAge", &FtueAgeSelect::ChangedAge)
        .Operation("ConfirmAge", &FtueAgeSelect::ConfirmAge);
}

bool FtueAgeSelect::IsUserOfAge() {
    return Engine::Use<Engine::Preferences>().GetFlag(kIsUserOfAgePrefsKey);
}

void FtueAgeSelect::SetIsUserOfAge(bool isOfAge) {
    Engine::Use<Engine::Preferences>().SetFlag(kIsUserOfAgePrefsKey, isOfAge);
}

void FtueAgeSelect::SetAge(int age) {
    _age = age;
    // 59 is shown as "59" and 60 as "60+". The test is for equality, so the slider's top value has
    // to match kHighestAge.
    _ageLabel->SetText(fmt::format("{}{}", age, age == kHighestAge ? "+" : ""));
}

void FtueAgeSelect::ConfirmAge() {
    const bool checked = _ageOfConsentChecker->AgeOfConsentState() == AgeOfConsentStates::CheckSucceeded;
    // The checker's age is used only after a successful check: before that it is 0, or -1 without
    // a checker, and either would make everybody of age. At 15, a user is a minor where the
    // service says 16, but of age under the default of 13.
    SetIsUserOfAge(_age >= (checked ? _ageOfConsentChecker->AgeOfConsent() : kDefaultAgeOfConsent));
    if (IsUserOfAge()) {
        Engine::Use<Engine::Preferences>().SetInt("NumberOfKicks", 0);
    } else {
        _ftueStepProgress->SetFtueStepCompleted();
    }
}

void FtueAgeSelect::FirstFrame() {
    // Replaces the initial age with the slider's own and fills the label, so that confirming
    // without touching the slider uses the age on show.
    ChangedAge(_ageSlider->Value());
}

}  // namespace ZorvikVune::AppStart
