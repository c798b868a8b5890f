/*
 * Keeps the unlocked levels, the last one played and the star ratings in the preferences, and
 * mirrors them in the level select. The two level indices are loaded once and then held in memory,
 * but ratings are read from the preferences whenever they are needed, so the list has to be
 * redrawn after a rating is saved.
 */
#include "games/shake/progress.h"

#include <algorithm>

#include "engine/device/preferences.h"
#include "engine/scene/world.h"
#include "games/framework/game_state.h"

namespace shakedown {

namespace {

constexpr char kLastLevelPlayedKey[] = "PlayerPrefTarquel_LastLevelPlayed";
constexpr char kLastLevelUnlockedKey[] = "PlayerPrefTarquel_LastLevelUnlocked";

// Of the level select, whose other images are those of one to three stars.
constexpr int kLockedImage = 0;
constexpr int kNoImage = -1;
constexpr int kMostStars = 3;

// Ratings belong to a position in the list, so reordering the levels would hand them to other
// levels.
std::string StarRatingKey(int index) {
    return fmt::format("PlayerPrefTarquel_StarRatingKey_{}", index);
}

int Load(std::string_view key) {
    return std::max(0, Engine::Use<Engine::Preferences>().GetInt(key));
}

void Save(std::string_view key, int value) {
    auto& preferences = Engine::Use<Engine::Preferences>();
    preferences.SetInt(key, value);
    preferences.Save();
}

}  // namespace

void LevelInfo::Describe(Engine::Schema<LevelInfo>& schema) {
    schema.Field("sceneName", &LevelInfo::sceneName)
        .Field("titleKey", &LevelInfo::titleKey)
        .Field("parTime", &LevelInfo::parTime)
        .Field("par", &LevelInfo::par)
        .Field("hintKey", &LevelInfo::hintKey);
}

GameSaveData::GameSaveData(std::vector<LevelInfo> levels, ZorvikVune::Ui::HudLevelSelect& levelSelect)
    : _levels(std::move(levels)),
      _levelSelect(levelSelect),
      _lastLevelPlayed(Load(kLastLevelPlayedKey)),
      _lastLevelUnlocked(Load(kLastLevelUnlockedKey)) {
    ShowLevels();
    levelSelect.SelectItem(_lastLevelPlayed);
    levelSelect.SetSelectedItemIndex(_lastLevelPlayed);
}

void GameSaveData::SaveLastLevelPlayed(int index) {
    _levelSelect->SelectItem(index);
    _levelSelect->SetSelectedItemIndex(index);
    // With level 3 the last unlocked, index 5 is stored as 3, though the level select shows 5. A
    // completed level therefore has to be saved before the move to the next one.
    _lastLevelPlayed = std::clamp(index, 0, _lastLevelUnlocked);
    Save(kLastLevelPlayedKey, _lastLevelPlayed);
}

bool GameSaveData::SaveCompletedLevel(int index, int stars) {
    // Replaying an earlier level never locks later ones again, and the last level has nothing to
    // unlock.
    if (index + 1 < std::ssize(_levels) && index >= _lastLevelUnlocked) {
        _lastLevelUnlocked = index + 1;
        Save(kLastLevelUnlockedKey, _lastLevelUnlocked);
    }
    const bool newBest = ZorvikVune::Games::IsNewBest(stars, Load(StarRatingKey(index)));
    if (newBest) {
        Save(StarRatingKey(index), stars);
    }
    ShowLevels();
    return newBest;
}

int GameSaveData::BestStars() const {
    int stars = 0;
    for (int index = 0; index < std::ssize(_levels); ++index) {
        stars += BestStars(index);
    }
    return stars;
}

int GameSaveData::MostStars() const {
    return kMostStars * static_cast<int>(_levels.size());
}

int GameSaveData::BestStars(int index) const {
    // The cap keeps the total within MostStars and the image within the three star images.
    return std::min(Load(StarRatingKey(index)), kMostStars);
}

void GameSaveData::ShowLevels() const {
    for (int index = 0; index < std::ssize(_levels); ++index) {
        const int stars = BestStars(index);
        // The lock comes before any rating. With level 3 the last unlocked, level 4 shows the
        // lock, level 2 with two stars shows image 2, and level 3 without stars shows none.
        const int image = index > _lastLevelUnlocked ? kLockedImage : stars > 0 ? stars : kNoImage;
        _levelSelect->UpdateItem(index, _levels[static_cast<std::size_t>(index)].titleKey.Localized(), image);
    }
    _levelSelect->SubmitItems();
}

}  // namespace shakedown
