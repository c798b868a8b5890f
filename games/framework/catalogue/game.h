#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/services/web/semver.h"
#include "engine/render/sprite.h"

namespace ZorvikVune::Ui {

// One bit for each kind of element of the HUD.
enum class HudElementContext : std::uint32_t {
    CurrentScore = 1,
    HighScore = 2,
    ComboMeter = 4,
    BorderMeter = 8,
    CollectibleCounter = 16,
    StatusBar = 32,
    TutorialImageTilt = 64,
    TutorialImageTwist = 128,
    CollectibleMeter = 256,
    RowCounter = 512,
    LevelResults = 1024,
    LevelSelect = 2048,
    PauseButton = 4096,
};

}  // namespace ZorvikVune::Ui

namespace ZorvikVune::GameManagement {

// An entry of the catalogue of games.
struct Game {
    std::string DisplayName() const;
    std::string ThumbnailUrl() const;

    // None if the text is no semantic version.
    std::optional<Zorvik::Platform::Semver> MinAppVersion() const;

    // Keeps the former text if this one is no semantic version.
    void SetMinAppVersionString(std::string text);

    // The first that is named as the thumbnail is, folder and ending aside; or none.
    Engine::Sprite IconAmong(const std::vector<Engine::Sprite>& sprites) const;

    bool Displays(Ui::HudElementContext element) const {
        return (DisplayedHudElements & static_cast<std::uint32_t>(element)) != 0;
    }

    std::string DisplayNameKey = "NewGame";

    // High scores are stored under it.
    std::string Id;
    std::string SceneName;
    std::string ThumbnailName;

    // A semantic version.
    std::string MinAppVersionString = "0.5.0";

    // HudElementContext bits; the two scores unless the entry says otherwise.
    std::uint32_t DisplayedHudElements = 3;
    std::string Params;
};

}  // namespace ZorvikVune::GameManagement
