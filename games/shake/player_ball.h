#pragma once

#include "engine/render/renderer.h"
#include "games/shake/ball.h"

namespace shakedown {

// The ball that the robot controls. A HubController on its object aims it; the first shake launches it, and each later
// one swaps white and black.
class ShakeDownPlayerBall final : public ShakeDownBasicBall {
public:
    static void Describe(Engine::Schema<ShakeDownPlayerBall>& schema);

    // Whether the next shake launches it: at the start, and on a magnet.
    bool IsFirstShake() const { return _isFirstShake; }
    // The latest twist of the robot, in degrees a second.
    float Spin() const { return _spin; }
    void SetSpin(float spin) { _spin = spin; }

    void Shake();

private:
    void WhenCreated() override;
    void EachPhysicsStep() override;
    void AfterFrame() override;
    void OnStartLevel() override;
    void ChangeColor(Engine::Color color) override;
    void FinalizeMagnetReposition() override;

    void LaunchBall();
    void ToggleState();
    void ShowArrow(bool show);
    void FitArrowOnBoard();

    // Seconds; it makes one shake of the several samples that a shake lasts.
    float _shakeWaitDuration = 0.33f;

    Engine::Ref<Engine::Renderer> _directionArrow;
    Engine::Vec3 _arrowScale{1};
    // What the levels lie on, which the arrow keeps within.
    Engine::Ref<Engine::Renderer> _board;
    bool _isFirstShake = false;
    bool _isWhite = true;
    float _shakeTimer = 0;
    float _spin = 0;
};

}  // namespace shakedown
