#pragma once

#include "games/framework/analytics/post_game_results.h"

namespace ZorvikVune::OrbitLap {

// The brick-breaker's report, which is sent at each pause.
class OrbitLapGameResults final : public Platform::PostGameResults {
public:
    std::string GameName() const override { return "OrbitLap"; }

    // Sending does not reset it.
    int LevelsPlayedThisSession = 0;

private:
    void DoRecord(AnayliticsJsonObject& json) override;
};

}  // namespace ZorvikVune::OrbitLap
