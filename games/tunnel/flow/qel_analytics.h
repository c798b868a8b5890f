/*
 * Gathers figures during play until they are written out as JSON. The run's counters grow until
 * QelGameResults::DoRecord takes and clears them, whereas a level's figures stay until the next
 * level overwrites them.
 */
#pragma once

#include <string>

#include "games/framework/analytics/post_game_results.h"

namespace ZorvikVune::Games::Rivizaru {

// The report of a whole run.
class QelGameResults final : public Platform::PostGameResults {
public:
    std::string GameName() const override { return "QuasarEdgeLancer"; }

    void CountShockwave() { ++_totalShockwaves; }
    void CountStar() { ++_totalStars; }
    void CountWallHit() { ++_totalWallsHit; }

private:
    void DoRecord(AnayliticsJsonObject& json) override;

    int _totalShockwaves = 0;
    int _totalStars = 0;
    int _totalWallsHit = 0;
};

// The report of one level.
class LevelResults final : public Platform::VuneEventBehaviour {
public:
    static void Describe(Engine::Schema<LevelResults>& schema);

    std::string EventName() const override { return "LevelResult"; }

    // LevelTimer sets the level and the duration at the checkpoint, before its time bonus step
    // fires the event.
    void SetLevel(int level) { _level = level; }
    void SetDuration(float seconds) { _duration = seconds; }

private:
    void DoRecord(AnayliticsJsonObject& json) override;

    Engine::Ref<QelGameResults> _reporter;
    int _level = 0;
    float _duration = 0;
};

}  // namespace ZorvikVune::Games::Rivizaru
