/*
 * Runs the craft's speed as a small state machine and eases the camera's field of view alongside
 * it. EachFrame first ramps the speed, then counts down a boost while the craft is moving, then
 * advances a zoom. HitSpeedPad starts a boost; it ends by its timer in ReturnSpeedToNormal or
 * early in CutBoostShort, and _timerGate tells whether the timer still has that job to do.
 */
#include "games/tunnel/player/speed_manager.h"

#include <utility>

#include "engine/audio/audio.h"
#include "games/framework/effects/random_sound.h"
#include "games/tunnel/countdown.h"
#include "games/tunnel/events.h"
#include "games/tunnel/view/post_process.h"
#include "games/tunnel/view/rivizaru_animation_manager.h"
#include "games/tunnel/view/rivizaru_camera.h"

namespace ZorvikVune::Games::Rivizaru {
namespace {

// At these steps a stop from speed 1 takes about 25 frames and a start from 0 about 50.
constexpr float kStoppingPerFrame = 0.04f;
constexpr float kStartingPerFrame = 0.02f;
constexpr float kCruisingFovDegrees = 65;
constexpr float kBoostedFovDegrees = 80;
constexpr float kZoomSeconds = 0.25f;
constexpr float kFastZoomRate = 3;

}  // namespace

REGISTER_COMPONENT(SpeedManager);

void SpeedManager::Describe(Engine::Schema<SpeedManager>& schema) {
    schema.Pausable()
        .Field("maxSpeed", &SpeedManager::_maxSpeed)
        .Field("maxSpeedDuration", &SpeedManager::_maxSpeedDuration)
        .Field("normalSpeed", &SpeedManager::_normalSpeed)
        .Field("speedBoostIncrement", &SpeedManager::_speedBoostIncrement)
        .Field("tunnelCamera", &SpeedManager::_tunnelCamera)
        .Field("nyoomBlur", &SpeedManager::_nyoomBlur)
        .Field("aniControl", &SpeedManager::_aniControl)
        .Field("myCamera", &SpeedManager::_myCamera)
        .Field("impactEvents", &SpeedManager::_impactEvents)
        .Field("boostEvent", &SpeedManager::_boostEvent)
        .Field("boostEndEvent", &SpeedManager::_boostEndEvent)
        .Field("levelEndEvent", &SpeedManager::_levelEndEvent)
        .Field("myAnimCurve", &SpeedManager::_myAnimCurve)
        .Operation("SetMasterSpeed", &SpeedManager::SetMasterSpeed)
        .Operation("IncrimentMasterSpeed", &SpeedManager::IncrimentMasterSpeed)
        .Operation("DeincrimentMasterSpeed", &SpeedManager::DeincrimentMasterSpeed)
        .Operation("CheckValue", &SpeedManager::CheckValue)
        .Operation("SlowToStop", &SpeedManager::SlowToStop)
        .Operation("StartGo", &SpeedManager::StartGo)
        .Operation("Events_GameOver", &SpeedManager::Events_GameOver);
}

void SpeedManager::SlowToStop() {
    _currentState = MoveState::Stopping;
    // Without this, a leftover boost timer would run the end of the boost once the craft moves
    // again.
    _timerGate = false;
}

// A craft that has stopped can still be steered into a pad or a wall, and neither may set it going again.
void SpeedManager::HitSpeedPad() {
    if (_currentState == MoveState::Stopped) {
        return;
    }
    if (_speedTimer <= 0) {
        _nyoomBlur->AnimateOn();
    }
    // Boosts add up to the top speed: with the defaults 1 becomes 2, then 3, and a third pad
    // leaves 3. The timer is set anew, not extended, so the boost ends one full duration after the
    // last pad.
    IncrimentMasterSpeed(_speedBoostIncrement);
    _speedTimer = _maxSpeedDuration;
    _timerGate = true;
    SetFOVtarget(kBoostedFovDegrees, false);
    _tunnelCamera->CameraDown();
    Engine::PostSound(_boostEvent, Owner());
    RobotDisplay::SetBoosted(true);
}

void SpeedManager::HitWall() {
    SetMasterSpeed(_currentState == MoveState::Stopped ? 0 : _normalSpeed);
    PlayRandomSound(_impactEvents, Owner());
    // This closes the gate, so the timer won't end the boost a second time. It leaves the speed
    // alone, which is why that is set above.
    CutBoostShort(true);
    RobotDisplay::Show("HitWall");
}

void SpeedManager::EndLevel() {
    Engine::PostSound(_levelEndEvent, Owner());
    CutBoostShort(false);
}

void SpeedManager::SetFOVtarget(float degrees, bool goFast) {
    if (_zoom.degrees == degrees) {
        return;
    }
    _nextZoom = {degrees, goFast ? kFastZoomRate : 1};
    // Zero progress means that no zoom is under way, so the request starts from the current view
    // at once. Otherwise it waits in _nextZoom, where a newer request replaces it.
    if (_zoomProgress == 0) {
        _zoom = _nextZoom;
        _startFov = _currentFov;
    } else if (goFast) {
        // The running zoom is hurried so that the waiting one comes sooner: after a wall hit
        // halfway to 80 degrees, the view finishes widening at triple rate, then returns to 65.
        _zoom.rate = kFastZoomRate;
    }
}

void SpeedManager::SetView(RivizaruAnimationManager& aniControl, Engine::Camera& camera) {
    _aniControl = aniControl;
    _myCamera = camera;
}

void SpeedManager::FirstFrame() {
    _speedTimer = _maxSpeedDuration;
    _masterSpeed = _normalSpeed;
    _currentFov = _myCamera->FieldOfView();
    _zoom = _nextZoom = {_currentFov};
}

void SpeedManager::EachFrame() {
    RampSpeed();
    if (IsMoving()) {
        RunBoostTimer();
    } else if (_currentState == MoveState::StartGame) {
        _masterSpeed = 1;
        _currentState = MoveState::Moving;
    }
    if (_currentFov != _zoom.degrees) {
        UpdateFOV();
    }
}

void SpeedManager::Events_GameOver() {
    SetMasterSpeed(0);
    // Goes straight to Stopped without the ramp of Stopping; HitSpeedPad and HitWall then leave
    // the speed at 0.
    _currentState = MoveState::Stopped;
    RobotDisplay::SetBoosted(false);
}

void SpeedManager::RampSpeed() {
    if (_currentState == MoveState::Stopping) {
        // The clamp lands on exactly 0, which the comparison below needs to leave Stopping; the
        // branch for Starting does the same with 1.
        _masterSpeed = std::max(_masterSpeed - kStoppingPerFrame, 0.0f);
        _currentState = _masterSpeed == 0 ? MoveState::Stopped : MoveState::Stopping;
    } else if (_currentState == MoveState::Starting) {
        _masterSpeed = std::min(_masterSpeed + kStartingPerFrame, 1.0f);
        _currentState = _masterSpeed == 1 ? MoveState::Moving : MoveState::Starting;
    }
}

void SpeedManager::RunBoostTimer() {
    if (_speedTimer > 0) {
        CountDown(_speedTimer);
    } else if (std::exchange(_timerGate, false)) {
        // The exchange closes the gate, so this runs once per boost rather than on each frame with
        // an empty timer.
        ReturnSpeedToNormal();
        _aniControl->AnimateSpeedNormal();
    }
}

void SpeedManager::ReturnSpeedToNormal() {
    _masterSpeed = _normalSpeed;
    SetFOVtarget(kCruisingFovDegrees, false);
    _tunnelCamera->CameraUp();
    _nyoomBlur->AnimateOff();
    Engine::PostSound(_boostEndEvent, Owner());
    RobotDisplay::SetBoosted(false);
}

void SpeedManager::CutBoostShort(bool zoomFast) {
    _timerGate = false;
    SetFOVtarget(kCruisingFovDegrees, zoomFast);
    _tunnelCamera->CameraUp();
    if (_speedTimer > 0) {
        _nyoomBlur->AnimateOff();
    }
    RobotDisplay::SetBoosted(false);
}

void SpeedManager::UpdateFOV() {
    _zoomProgress = Engine::Clamp01(_zoomProgress + _zoom.rate * Engine::Time::Delta() / kZoomSeconds);
    const float eased = _myAnimCurve.Evaluate(_zoomProgress);
    // When eased is 1 the first term vanishes and the result equals the target exactly, which ends
    // the zoom below. With eased at 0.5, going from 65 to 80 gives 72.5.
    _currentFov = _startFov * (1 - eased) + _zoom.degrees * eased;
    _myCamera->SetFieldOfView(_currentFov);
    if (_currentFov == _zoom.degrees) {
        _startFov = _currentFov;
        // Takes up the waiting zoom; if none waited, the target stays the same and EachFrame stops
        // calling this method.
        _zoom = _nextZoom;
        _zoomProgress = 0;
    }
}

}  // namespace ZorvikVune::Games::Rivizaru
