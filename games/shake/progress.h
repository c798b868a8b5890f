#pragma once

#include <string>
#include <vector>

#include "engine/device/localization.h"
#include "engine/scene/component.h"
#include "games/framework/hud/hud_level_select.h"

namespace shakedown {

// A row of the list of levels.
struct LevelInfo {
    static void Describe(Engine::Schema<LevelInfo>& schema);

    std::string sceneName;
    Engine::TextKey titleKey;
    float parTime = 0;        // Seconds; the player has twice as long. 0 stands for the usual 7.
    int par = 0;              // The bounces that three stars allow.
    Engine::TextKey hintKey;  // Empty for no hint.
};

// The player's progress, which is kept in the preferences and shown in the level select.
class GameSaveData {
public:
    // Reads it, and fills the level select with the level played last selected.
    GameSaveData(std::vector<LevelInfo> levels, ZorvikVune::Ui::HudLevelSelect& levelSelect);

    // Selects the level too. What is stored is no further on than the last unlocked one.
    void SaveLastLevelPlayed(int index);

    // Unlocks the next level, and keeps the rating if it is a new best of the level, which it says.
    bool SaveCompletedLevel(int index, int stars);

    // Of the best ratings of all levels, and of as many as there can be.
    int BestStars() const;
    int MostStars() const;

private:
    void ShowLevels() const;
    int BestStars(int index) const;

    std::vector<LevelInfo> _levels;
    Engine::Ref<ZorvikVune::Ui::HudLevelSelect> _levelSelect;
    int _lastLevelPlayed;
    int _lastLevelUnlocked;
};

}  // namespace shakedown
