#pragma once

#include "games/framework/game_state.h"
#include "games/framework/pools/component_pool.h"
#include "games/shake/progress.h"

namespace shakedown {

// One attempt's clock, bounces and stars, as the HUD shows them.
class ShakeDownScorecard final : public Engine::Component {
public:
    static void Describe(Engine::Schema<ShakeDownScorecard>& schema);

    // Winds the clock, and lays out a marker for each bounce that is allowed.
    void Prepare(const LevelInfo& level);
    void ShowClock();
    void StartClock();

    // A frame of play. The clock counts down from twice the par time, and turns red half way.
    void Advance(bool clockRuns);
    bool IsOutOfTime() const { return _globalGameState->Score() <= 0; }

    // False if it follows the last too closely to count.
    bool CountBounce();

    // Gives the stars: one for the goal, two with all the coins, and three if it was within par as well.
    int ShowResults(bool allCoinsCollected);
    // Under the rating of the results shown, when they beat the level's best.
    void ShowNewBest();
    void Clear();

private:
    void ShowSeconds(float seconds);
    void RemoveMarker();
    Engine::Object& MarkerRow() const { return *_globalGameState->RowCounter()->Layout(); }

    Engine::Ref<ZorvikVune::GameState> _globalGameState;
    Engine::Ref<ZorvikVune::Games::ComponentPool> _poolBounceCounters;

    LevelInfo _level;
    float _levelTime = 0;
    float _bonusTimer = 0;  // Seconds since the launch.
    float _lastBounceTimer = 0;
    int _bounces = 0;
};

}  // namespace shakedown
