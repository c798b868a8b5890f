#pragma once

#include "games/framework/analytics/post_game_results.h"

namespace VozarIzudo {

// The result of a game of the shooter.
class DraskGameResults final : public ZorvikVune::Platform::PostGameResults {
public:
    std::string GameName() const override { return "Drask"; }
};

// Which cheats were in use in a level.
class DraskEventEnabledCheat final : public ZorvikVune::Platform::VuneEventBehaviour {
public:
    static void Describe(Engine::Schema<DraskEventEnabledCheat>& schema);

    std::string EventName() const override { return "DraskCheatReport"; }
    void Send();

    int CurrentLevel = 0;
    int InvokedSkipOnLevel = -1;
    bool IsInvulnerable = false;
    bool IsRecyclingHealth = false;

private:
    void DoRecord(AnayliticsJsonObject& json) override;

    Engine::Ref<DraskGameResults> _draskAnalytics;
};

// How many continues were used since it was last sent, and in which level the last of them.
class DraskEventUsedContinue final : public ZorvikVune::Platform::VuneEventBehaviour {
public:
    static void Describe(Engine::Schema<DraskEventUsedContinue>& schema);

    std::string EventName() const override { return "DraskContinueReport"; }
    void AddContinueForLevel(int level);
    void Send();

private:
    void DoRecord(AnayliticsJsonObject& json) override;

    Engine::Ref<DraskGameResults> _draskAnalytics;
    int _currentLevel = -1;
    int _continuesUsed = 0;
};

}  // namespace VozarIzudo
