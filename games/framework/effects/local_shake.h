#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace ZorvikVune::Games {

// Shakes its object, usually the camera, at the bus message "TriggerShake". It moves in its physics step before the
// game's own parts take theirs, so that what keeps its place in the view, as the shooter's ship does, can allow for it
// in the same step.
class LocalShake final : public Engine::Component {
public:
    static void Describe(Engine::Schema<LocalShake>& schema);

    // How far the shake has its object from where it rests.
    Engine::Vec2 Offset() const { return _offset; }

private:
    void WhenEnabled() override;
    void WhenDisabled() override;
    void FirstFrame() override { _startPosition = Owner().Position(); }
    void EachPhysicsStep() override;
    void Trigger();
    void Begin();
    void Place(Engine::Vec2 offset);

    float _amplitudeX = 0.001f;
    float _amplitudeY = 0.001f;

    // What is left of the amplitudes after each physics step.
    float _decayX = 0.9f;
    float _decayY = 0.9f;
    float _duration = 0.33f;

    // Hertz; a shake takes a different one for each axis.
    std::vector<float> _frequency{11, 13, 17, 19};

    Engine::Vec3 _startPosition;
    bool _wantsShake = false;

    // The shake that is running, if _shaking.
    bool _shaking = false;
    float _time = 0;
    float _angle = 0;
    Engine::Vec2 _phase;
    Engine::Vec2 _hertz;
    Engine::Vec2 _amplitude;
    Engine::Vec2 _offset{0};
};

}  // namespace ZorvikVune::Games
