/*
 * Counts launches and decides when the user is asked for a rating, with its memory in the stored
 * preferences. The first frame of LaunchCountConditionBehaviour judges the stored count and then
 * raises it. RateTheAppTrigger, when asked, weighs the driving time and the launches since the
 * first eligible one, and raises its event at most once a run. StoreLauncherProviderBehaviour
 * picks the address that LaunchStore later opens, and its SetNeverAskAgain stores the flag that a
 * RateTheAppTrigger reads when it is created.
 */
#include "app/shell/dialogs/rating_prompt.h"

#include <limits>

#include "app/shell/first_run/age_of_consent.h"
#include "app/shell/utilities/device_model.h"
#include "engine/device/device.h"
#include "engine/device/opener.h"
#include "engine/device/preferences.h"

namespace RateAppPrompt {
namespace {

constexpr std::string_view kLaunchCountKey = "LaunchCount";
constexpr std::string_view kRatingKey = "Rating";
constexpr std::string_view kNeverAskAgainKey = "NeverAskAgain";
constexpr std::string_view kShouldPromptKey = "ShouldPromptForRating";
constexpr std::string_view kEligibleLaunchKey = "AppLaunchCountWhenRatingPromptBecameEligible";

// Enters the sequence at 3, so that the prompts come 0, 2, 5, 10, 18... launches after the first eligible one.
constexpr int kLaunchCountPadding = 3;

// Kept outside RateTheAppTrigger, so that a trigger created later in the same run still finds that
// the prompt has been raised.
struct ThisLaunch final : Engine::System {
    bool hasPrompted = false;
};

Engine::Preferences& Stored() {
    return Engine::Use<Engine::Preferences>();
}

}  // namespace

REGISTER_COMPONENT(LaunchCountConditionBehaviour);
REGISTER_COMPONENT(RateTheAppTrigger);
REGISTER_COMPONENT(StoreLauncherProviderBehaviour);

void LaunchCountConditionBehaviour::Describe(Engine::Schema<LaunchCountConditionBehaviour>& schema) {
    schema.Field("minLaunchCount", &LaunchCountConditionBehaviour::_minLaunchCount);
}

int LaunchCountConditionBehaviour::LaunchCount() {
    return Stored().GetInt(kLaunchCountKey, 1);
}

void LaunchCountConditionBehaviour::SetLaunchCount(int count) {
    Stored().SetInt(kLaunchCountKey, count);
}

bool LaunchCountConditionBehaviour::IsCountForRating() {
    return Stored().GetFlag(kRatingKey);
}

void LaunchCountConditionBehaviour::SetIsCountForRating(bool isForRating) {
    Stored().SetFlag(kRatingKey, isForRating);
}

bool LaunchCountConditionBehaviour::IsNeverAskAgain() {
    return Stored().GetFlag(kNeverAskAgainKey);
}

void LaunchCountConditionBehaviour::SetIsNeverAskAgain(bool never) {
    Stored().SetFlag(kNeverAskAgainKey, never);
}

// Walks up the sequence until a term reaches the number, then compares the two. For 4 the terms
// are 0, 1, 1, 2, 3, 5, and 5 is not 4, so the answer is false. Zero skips the loop and counts as
// a member; a negative number is none.
bool LaunchCountConditionBehaviour::IsFibbonacci(long long number) {
    // Unsigned, as the term after the last one that is compared may pass the largest signed number.
    unsigned long long current = 0;
    for (unsigned long long next = 1; number > 0 && current < static_cast<unsigned long long>(number);) {
        // The sum is worked out before the exchange stores it, so it still uses the old value of
        // both terms.
        current = std::exchange(next, current + next);
    }
    return number >= 0 && current == static_cast<unsigned long long>(number);
}

void LaunchCountConditionBehaviour::FirstFrame() {
    const int count = LaunchCount();
    // Judged before the count is raised, so that the number is this launch's own. With a minimum
    // of 3, launch 3 is not past it, 4 is not in the sequence, and 5, 8 and 13 are for rating.
    SetIsCountForRating(IsMinimumLaunchCount() && IsFibbonacci(count));
    // A count at its limit stays there; the limit is no Fibonacci number, so those launches are none for rating.
    SetLaunchCount(count == std::numeric_limits<int>::max() ? count : count + 1);
}

void RateTheAppTrigger::Describe(Engine::Schema<RateTheAppTrigger>& schema) {
    schema.Field("minAggregateDriveDuration", &RateTheAppTrigger::_minAggregateDriveDuration)
        .Field("onPromptForAppRating", &RateTheAppTrigger::_onPromptForAppRating)
        .Operation("TryPromptForAppRating", &RateTheAppTrigger::TryPromptForAppRating);
}

void RateTheAppTrigger::TryPromptForAppRating() {
    bool& hasPrompted = Engine::Use<ThisLaunch>().hasPrompted;
    // The order matters, as DecideToPrompt may store the first eligible launch: it is not asked
    // once a prompt has been raised, is ruled out, or is still owed from an earlier run.
    if (hasPrompted || _neverAskAgain || !(_shouldPrompt || DecideToPrompt())) {
        return;
    }
    // Set before the event, so that a handler that asks again gets no second prompt.
    hasPrompted = true;
    // The flag stands only while the handlers run. If the run ends among them and the flag was
    // kept, the next run's trigger reads it in WhenCreated and prompts without consulting
    // DecideToPrompt.
    Stored().SetFlag(kShouldPromptKey, true);
    _onPromptForAppRating.Invoke();
    Stored().SetFlag(kShouldPromptKey, false);
}

void RateTheAppTrigger::WhenCreated() {
    _shouldPrompt = Stored().GetFlag(kShouldPromptKey);
    // Read once, so a later change of the stored flag does not reach a trigger that already
    // exists.
    _neverAskAgain =
        LaunchCountConditionBehaviour::IsNeverAskAgain() || ZorvikVune::DeviceModelUtilities::IsKindleDevice();
}

// Not a pure question despite being const: the first call with enough driving stores the current
// count as the starting point and answers no.
bool RateTheAppTrigger::DecideToPrompt() const {
    if (Stored().GetFloat(kAggregateDriveDurationPrefsKey) < _minAggregateDriveDuration) {
        return false;
    }
    const long long launch = LaunchCountConditionBehaviour::LaunchCount();
    if (!Stored().Has(kEligibleLaunchKey)) {
        Stored().SetInt(kEligibleLaunchKey, static_cast<int>(launch));
        return false;
    }
    const long long eligible = Stored().GetInt(kEligibleLaunchKey);
    // With a start of 7, a count of 7 gives 3 and 9 gives 5, which are in the sequence, while 8
    // gives 4, which is not. The sum is done in long long, so that it cannot overflow an int.
    return LaunchCountConditionBehaviour::IsFibbonacci(launch - eligible + kLaunchCountPadding);
}

void StoreLauncherProviderBehaviour::Describe(Engine::Schema<StoreLauncherProviderBehaviour>& schema) {
    using Self = StoreLauncherProviderBehaviour;
    schema.Field("appleStoreUrl", &Self::_appleStoreUrl)
        .Field("googleStoreUrl", &Self::_googleStoreUrl)
        .Field("onShowRatePrompt", &Self::_onShowRatePrompt)
        .Operation("ShowRateMyAppPrompt", &Self::ShowRateMyAppPrompt)
        .Operation("LaunchStore", &Self::LaunchStore)
        .Operation("SetNeverAskAgain", &Self::SetNeverAskAgain);
}

// Both platforms set the address, but only Android raises the event, and only when the age check
// has found the store reachable. In every other case the address stays as it was.
void StoreLauncherProviderBehaviour::ShowRateMyAppPrompt() {
    const Engine::Platform platform = Engine::Use<Engine::Device>().GetPlatform();
    if (platform == Engine::Platform::iOS) {
        _chosenAddress = _appleStoreUrl;
    } else if (platform == Engine::Platform::Android &&
               ZorvikVune::AppStart::CheckForAgeOfConsentBehaviour::IsStoreReachable()) {
        _chosenAddress = "market://details?id=" + _googleStoreUrl;
        _onShowRatePrompt.Invoke();
    }
}

void StoreLauncherProviderBehaviour::LaunchStore() {
    Engine::Use<Engine::Opener>().Open(_chosenAddress);
}

void StoreLauncherProviderBehaviour::SetNeverAskAgain() {
    LaunchCountConditionBehaviour::SetIsNeverAskAgain(true);
}

}  // namespace RateAppPrompt
