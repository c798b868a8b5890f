#pragma once

#include <string>

#include "engine/scene/component.h"

namespace RateAppPrompt {

// The seconds of driving in all, which the drive modes add to.
inline constexpr char kAggregateDriveDurationPrefsKey[] = "AggregateDriveDuration";

// Counts the launches.
class LaunchCountConditionBehaviour final : public Engine::Component {
public:
    static void Describe(Engine::Schema<LaunchCountConditionBehaviour>& schema);

    // 1 until the counter's first frame ever; from a first frame on it is the number of the next launch.
    static int LaunchCount();
    static void SetLaunchCount(int count);
    bool IsMinimumLaunchCount() const { return _minLaunchCount < LaunchCount(); }
    static bool IsFibbonacci(long long number);

    // Whether this launch's number is past the minimum and one of the sequence.
    static bool IsCountForRating();
    static void SetIsCountForRating(bool isForRating);

    static bool IsNeverAskAgain();
    static void SetIsNeverAskAgain(bool never);

private:
    void FirstFrame() override;

    int _minLaunchCount = 3;
};

// Decides, when asked, whether to ask for a rating: after enough driving, on launches ever further apart, and at most
// once in each.
class RateTheAppTrigger final : public Engine::Component {
public:
    static void Describe(Engine::Schema<RateTheAppTrigger>& schema);

    void TryPromptForAppRating();

private:
    void WhenCreated() override;
    bool DecideToPrompt() const;

    float _minAggregateDriveDuration = 0;
    Engine::WiredEvent<> _onPromptForAppRating;
    bool _shouldPrompt = false;
    bool _neverAskAgain = false;
};

// Chooses the platform's store, has the prompt shown, and acts on the answer.
class StoreLauncherProviderBehaviour final : public Engine::Component {
public:
    static void Describe(Engine::Schema<StoreLauncherProviderBehaviour>& schema);

    void ShowRateMyAppPrompt();

    // Does nothing unless a store was chosen.
    void LaunchStore();
    void SetNeverAskAgain();

private:
    std::string _appleStoreUrl = "linkToAppleStore";

    // The id of the app's listing.
    std::string _googleStoreUrl = "com.zorvik.vune";
    Engine::WiredEvent<> _onShowRatePrompt;
    std::string _chosenAddress;
};

}  // namespace RateAppPrompt
