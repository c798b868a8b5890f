/*
 * Sums gyro samples into a yaw and gives it out smoothed. RequestYaw, subscribed in the first
 * frame, moves _sensorsYaw; TargetOrientation blends that with its own last answer, so each call
 * advances the smoothing.
 */
#include "games/tunnel/player/zorvik_control.h"

namespace ZorvikVune::Games::Rivizaru {
namespace {

constexpr float kDampener = 10;

}  // namespace

REGISTER_COMPONENT(ZorvikControl);

void ZorvikControl::Describe(Engine::Schema<ZorvikControl>& schema) {
    schema.Field("zController", &ZorvikControl::_zController)
        .Field("activeToy", &ZorvikControl::_activeToy)
        .Field("smoothing", &ZorvikControl::_smoothing);
}

float ZorvikControl::TargetOrientation() {
    float nearest = _oldYaw;
    // A full turn more or less is the same angle, so the blend starts from whichever of the three
    // lies nearest and goes the short way round.
    for (const float candidate : {_oldYaw - kFullTurn, _oldYaw + kFullTurn}) {
        if (std::abs(_sensorsYaw - candidate) < std::abs(_sensorsYaw - nearest)) {
            nearest = candidate;
        }
    }
    _oldYaw = _smoothing * _sensorsYaw + (1 - _smoothing) * nearest;
    return _oldYaw;
}

void ZorvikControl::WhenDestroyed() {
    if (_zController) {
        _zController->RelativeDegrees.Unsubscribe(this, &ZorvikControl::RequestYaw);
    }
}

void ZorvikControl::RequestYaw(const RamExtensions::Gyro1DEventArgs& sample) {
    // Samples that come during a pause are dropped, so the steering does not jump when play goes
    // on.
    if (!Owner().IsPaused()) {
        _sensorsYaw -= sample.Value * sample.RealtimeDelta * Engine::kDegToRad / kDampener;
    }
}

}  // namespace ZorvikVune::Games::Rivizaru
