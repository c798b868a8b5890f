#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace ZorvikVune::Games {

// Shakes its object, usually the camera, at the bus message "TriggerShake".
class LocalShake final : public Engine::Component {
public:
    static void Describe(Engine::Schema<LocalShake>& schema);

private:
    void WhenEnabled() override;
    void WhenDisabled() override;
    void FirstFrame() override { _startPosition = Owner().Position(); }
    void EachPhysicsStep() override;
    void Trigger();
    Engine::Routine Shake();

    float _amplitudeX = 0.001f;
    float _amplitudeY = 0.001f;

    // What is left of the amplitudes after each physics step.
    float _decayX = 0.9f;
    float _decayY = 0.9f;
    float _duration = 0.33f;

    // Hertz; a shake takes a different one for each axis.
    std::vector<float> _frequency{11, 13, 17, 19};

    Engine::Vec3 _startPosition;
    Engine::RoutineHandle _shake;
    bool _wantsShake = false;
};

}  // namespace ZorvikVune::Games
