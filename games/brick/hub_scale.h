#pragma once

#include "engine/scene/schema.h"

namespace ZorvikVune::OrbitLap {

// How large the ring is: it shrinks into view as a level starts, and one pickup draws it in for a while.
class HubScale {
public:
    static void Describe(Engine::Schema<HubScale>& schema);

    void StartIntro() { _introTimer = _brickAnimInTime; }
    void Contract();
    void Relax();
    void ResetDilation();

    // Moves on by one physics step, and gives the scale.
    float Step();

private:
    void UpdateDilation();

    // The shape of both movements: 1 at time 0, falling to 0 at time 1.
    Engine::Curve _hubScalarIn = Engine::Curve::Linear({{0, 1}, {1, 0}});
    float _brickAnimInTime = 0.5f;
    float _maxIntroScaleFactor = 5;
    float _dilatePeriod = 0.33f;
    float _dilatedScale = 0.8f;

    float _introTimer = 0;
    float _dilateScale = 1;

    // Seconds to go: positive while it contracts, negative while it relaxes.
    float _dilateTimer = 0;
};

}  // namespace ZorvikVune::OrbitLap
