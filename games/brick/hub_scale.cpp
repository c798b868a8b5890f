/*
 * Computes the ring's scale from two countdowns, one for the intro and one for the dilation.
 * Contract and Relax only set up the dilation; the movement happens in Step, which advances both
 * timers and blends the dilated scale with the intro's, so it has to be called once per physics
 * step.
 */
#include "games/brick/hub_scale.h"

#include "engine/core/time.h"
#include "engine/render/screen.h"

namespace ZorvikVune::OrbitLap {

void HubScale::Describe(Engine::Schema<HubScale>& schema) {
    schema.Field("hubScalarIn", &HubScale::_hubScalarIn)
        .Field("brickAnimInTime", &HubScale::_brickAnimInTime)
        .Field("maxIntroScaleFactor", &HubScale::_maxIntroScaleFactor)
        .Field("dilatePeriod", &HubScale::_dilatePeriod)
        .Field("dilateScale", &HubScale::_dilatedScale);
}

void HubScale::Contract() {
    _dilateScale = 1;
    _dilateTimer = _dilatePeriod;
}

void HubScale::Relax() {
    _dilateScale = _dilatedScale;
    _dilateTimer = -_dilatePeriod;
}

void HubScale::ResetDilation() {
    _dilateScale = 1;
    _dilateTimer = 0;
}

float HubScale::Step() {
    constexpr float kShortestIntroSeconds = 0.01f;
    UpdateDilation();
    _introTimer = std::max(_introTimer - Engine::Time::kStepSeconds, 0.0f);

    // On a very tall screen the ring has to start further out to be out of sight.
    const float tallness = std::floor(Engine::kScreenHeight / Engine::kScreenWidth);
    // With the defaults and a screen twice as high as wide, the scale falls from about 5 * 2 - 1 =
    // 9 to _dilateScale, where it stays once the timer is 0.
    const float intro = _hubScalarIn.Evaluate(1 - _introTimer / std::max(_brickAnimInTime, kShortestIntroSeconds));
    return Engine::LerpUnclamped(_dilateScale, _maxIntroScaleFactor * tallness - 1, intro);
}

void HubScale::UpdateDilation() {
    if (_dilateTimer == 0) {
        return;
    }
    const bool contracting = _dilateTimer > 0;
    _dilateTimer = Engine::MoveTowards(_dilateTimer, 0, Engine::Time::kStepSeconds);
    // Halfway through either movement left is 0.5, which on the default curve gives 0.9, between
    // 0.8 and 1.
    const float left = std::abs(_dilateTimer) / _dilatePeriod;
    // The last step bypasses the curve, so the movement ends exactly on _dilatedScale or 1.
    const float openness = left == 0 ? !contracting : _hubScalarIn.Evaluate(contracting ? 1 - left : left);
    _dilateScale = Engine::LerpUnclamped(_dilatedScale, 1.0f, openness);
}

}  // namespace ZorvikVune::OrbitLap
