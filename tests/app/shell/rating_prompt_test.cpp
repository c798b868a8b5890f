/*
 * Loads objects from YAML text against preferences that the tests have just filled, and reads back
 * what the rating behaviours did with them. The first test looks at the stored launch count and a
 * flag after loading alone; the second asks the trigger for a prompt and sees it by the flag that
 * the prompt's event sets. Rows share one world, so each clears the preferences before loading and
 * destroys its object at the end.
 */
#include "app/shell/dialogs/rating_prompt.h"

#include <limits>

#include "engine/device/preferences.h"
#include "tests/support/world_test.h"

namespace RateAppPrompt {
namespace {

constexpr int kLargest = std::numeric_limits<int>::max();

struct RatingPromptTest : Testing::WorldTest {
    Engine::Preferences& preferences = Engine::Use<Engine::Preferences>();
};

// With nothing stored the next count is 2, so a missing count stands for a first launch. In these
// rows the flag is set where the new count is a multiple of minLaunchCount: 5 becomes 6 and 8
// becomes 9, while 4 and 6 give 5 and 7.
TEST_F(RatingPromptTest, EachLaunchIsCountedAndACountAtItsLimitStaysThere) {
    const struct {
        std::optional<int> stored;
        bool forRating;
        int next;
    } cases[] = {{std::nullopt, false, 2},   {4, false, 5}, {5, true, 6}, {6, false, 7}, {8, true, 9},
                 {kLargest, false, kLargest}};
    for (const auto& [stored, forRating, next] : cases) {
        SCOPED_TRACE(stored.value_or(0));
        preferences.DeleteAll();
        if (stored) {
            preferences.SetInt("LaunchCount", *stored);
        }
        LoadObjects("- {name: Core, LaunchCountConditionBehaviour: {minLaunchCount: 3}}");
        EXPECT_EQ(preferences.GetFlag("Rating"), forRating);
        EXPECT_EQ(preferences.GetInt("LaunchCount"), next);
        At("Core").Destroy();
    }
}

// The prompt stands in for the user's answer, so that the preferences show whether it came. It comes once a launch, so
// the case that prompts is the last.
TEST_F(RatingPromptTest, TheLaunchesSinceEligibilityAreCountedWithoutOverflow) {
    // Too large for an int, hence long long. The last row's launches since eligibility come to
    // this number less 3, that is 2971215070. The second row's difference is 4294967295, which
    // would wrap to -1 in 32 bits and look like a tiny count.
    constexpr long long kFibonacci47 = 2971215073;
    const struct {
        int launch;
        int eligible;
        bool prompts;
    } cases[] = {{13, 10, false},
                 {kLargest, std::numeric_limits<int>::min(), false},
                 {kLargest, static_cast<int>(kLargest + 3LL - kFibonacci47), true}};
    for (const auto& [launch, eligible, prompts] : cases) {
        // Widened before subtracting, as the last two differences don't fit an int.
        SCOPED_TRACE(launch - static_cast<long long>(eligible));
        preferences.DeleteAll();
        preferences.SetFloat("AggregateDriveDuration", 10);
        preferences.SetInt("LaunchCount", launch);
        preferences.SetInt("AppLaunchCountWhenRatingPromptBecameEligible", eligible);
        LoadObjects(R"(
- name: Rating
  StoreLauncherProviderBehaviour: ~
  RateTheAppTrigger: {minAggregateDriveDuration: 1, onPromptForAppRating: StoreLauncherProviderBehaviour.SetNeverAskAgain})");
        At<RateTheAppTrigger>("Rating").TryPromptForAppRating();
        EXPECT_EQ(preferences.GetFlag("NeverAskAgain"), prompts);
        At("Rating").Destroy();
    }
}

}  // namespace
}  // namespace RateAppPrompt
