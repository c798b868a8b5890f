#pragma once

#include <vector>

#include "engine/audio/sound.h"
#include "engine/render/camera.h"
#include "engine/scene/component.h"

namespace ZorvikVune::Games::Rivizaru {

class RIvizaruPostProcessAnimationBehaviour;
class RivizaruAnimationManager;
class RivizaruCamera;

// Owns the master speed, by which all movement in the tunnel is multiplied, and widens the view during a boost.
class SpeedManager final : public Engine::Component {
public:
    static void Describe(Engine::Schema<SpeedManager>& schema);

    enum class MoveState { Stopping, Stopped, Starting, Moving, StartGame, NotStarted };

    // What is set is kept between 0 and the top speed.
    float GetMasterSpeed() const { return _masterSpeed; }
    void SetMasterSpeed(float value) { _masterSpeed = Engine::Clamp(value, 0, _maxSpeed); }
    void IncrimentMasterSpeed(float value) { SetMasterSpeed(_masterSpeed + value); }
    void DeincrimentMasterSpeed(float value) { SetMasterSpeed(_masterSpeed - value); }
    void CheckValue() { SetMasterSpeed(_masterSpeed); }

    MoveState CurrentState() const { return _currentState; }
    void SetCurrentState(MoveState state) { _currentState = state; }
    bool IsMoving() const { return _currentState == MoveState::Moving; }
    void SlowToStop();
    void StartGo() { _currentState = MoveState::Starting; }

    void HitSpeedPad();
    void HitWall();
    void EndLevel();

    // A zoom that is under way ends first.
    void SetFOVtarget(float degrees, bool goFast);

    void SetView(RivizaruAnimationManager& aniControl, Engine::Camera& camera);

private:
    struct Zoom {
        float degrees = 0;
        float rate = 1;
    };

    void FirstFrame() override;
    void EachFrame() override;
    void Events_GameOver();

    void RampSpeed();
    void RunBoostTimer();
    void ReturnSpeedToNormal();
    void CutBoostShort(bool zoomFast);
    void UpdateFOV();

    float _maxSpeed = 3;
    float _maxSpeedDuration = 3;
    float _normalSpeed = 1;
    float _speedBoostIncrement = 1;
    Engine::Ref<RivizaruCamera> _tunnelCamera;
    Engine::Ref<RIvizaruPostProcessAnimationBehaviour> _nyoomBlur;
    Engine::Ref<RivizaruAnimationManager> _aniControl;
    Engine::Ref<Engine::Camera> _myCamera;
    std::vector<Engine::SoundEvent> _impactEvents{"PLAY_SHOOTER_EXPL_LARGE_1", "PLAY_SHOOTER_EXPL_LARGE_2",
                                                  "PLAY_SHOOTER_EXPL_SMALL"};
    Engine::SoundEvent _boostEvent = "PLAY_SHOOTER_LASER_2";
    Engine::SoundEvent _boostEndEvent = "Play_UI_Window_Stretch";
    Engine::SoundEvent _levelEndEvent = "PLAY_OLP_GRAVWELL_BOUNCE_4";

    // The zoom's easing, which has to end at 1.
    Engine::Curve _myAnimCurve = Engine::Curve::Linear({{0, 0}, {1, 1}});

    MoveState _currentState = MoveState::NotStarted;
    float _masterSpeed = 0;
    float _speedTimer = 0;

    // The running boost is still to be ended by its timer.
    bool _timerGate = false;

    float _startFov = 0;
    float _currentFov = 0;
    float _zoomProgress = 0;
    Zoom _zoom;
    Zoom _nextZoom;
};

}  // namespace ZorvikVune::Games::Rivizaru
