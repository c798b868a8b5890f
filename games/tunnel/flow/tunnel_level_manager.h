#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/reader.h"

namespace ZorvikVune::Games::Rivizaru {

// The list of levels, and which of them is in force.
class TunnelLevelManager final : public Engine::Component {
public:
    static void Describe(Engine::Schema<TunnelLevelManager>& schema);

    struct Level {
        static void Describe(Engine::Schema<Level>& schema);

        std::string name;

        // The least seconds from one pattern to the next, at normal speed.
        float masterSpawnRate = 1;

        // Any rate but 0 gives a pad a second.
        float boostSpawnRate = 0;
        float starSpawnRate = 0;
        float superStarSpawnRate = 0;

        // The weights of the patterns.
        float starSpiralRate = 0;
        float wallSpawnRate = 0;
        float moveSpawnRate = 0;
        float oppSpawnRate = 0;
        float oppSpinnerRate = 0;
        float halvesSpawnRate = 0;
        float openSpawnRate = 0;
        float slalomSpawnRate = 0;
    };

    const std::vector<Level>& LevelList() const { return _levelList; }
    int CurrentLevel() const { return _currentLevel; }
    const Level& CurrentParameters() const { return _currentParameters; }
    void SetParameters(Level values) { _currentParameters = std::move(values); }

    // The last level repeats for ever.
    void IncreaseLevel();

private:
    void FirstFrame() override { _currentParameters = _levelList.front(); }

    Engine::NonEmptyList<Level> _levelList;
    int _currentLevel = 0;
    Level _currentParameters;
};

}  // namespace ZorvikVune::Games::Rivizaru
