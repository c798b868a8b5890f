#pragma once

#include <optional>
#include <vector>

#include "engine/render/camera.h"
#include "games/framework/pause.h"

namespace ZorvikVune::Ui {

// Hears of taps anywhere on the screen but on the pause button.
class ScreenTapListener {
public:
    virtual ~ScreenTapListener() = default;

    virtual void OnScreenTapped(Engine::Vec3 screenPosition, Engine::Vec3 worldPosition) = 0;
    virtual void OnScreenUntapped() {}
};

// Tells the ScreenTapListener of each of its `listeners` when a tap begins and ends, unless the game is paused.
class ScreenTapAgent final : public Games::Pausable {
public:
    static void Describe(Engine::Schema<ScreenTapAgent>& schema);

    // Gives taps their world position; without one the main camera does.
    void SetUiCamera(Engine::Camera* camera) { _uiCamera = camera; }

    void AddListener(Engine::Object& listener);
    void RemoveListener(Engine::Object& listener);

private:
    void FirstFrame() override;
    void EachFrame() override;
    void BeginTap(Engine::Vec2 position);
    std::vector<ScreenTapListener*> Listeners() const;

    std::vector<Engine::Ref<Engine::Object>> _listeners;
    Engine::Ref<Engine::Camera> _uiCamera;
    Engine::Ref<Engine::Object> _pauseButton;
    bool _touched = false;
};

}  // namespace ZorvikVune::Ui
