#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"

namespace ZorvikVune::Games {

// Shakes its object, usually the camera, at the bus message "TriggerShake".
class LocalShake final : public Engine::Component {
public:
    using Reach = std::function<Engine::Box()>;

    static void Describe(Engine::Schema<LocalShake>& schema);

    // How far the shake has its object from where it rests.
    Engine::Vec2 Offset() const { return _offset; }

    // What has to keep its place in the view, as the shooter's ship keeps to its room, says how far from where it
    // rests the shake may take the view; the shake goes no further, for as long as the one who said so is there.
    void SetReach(Engine::Component& owner, Reach reach);

private:
    void WhenEnabled() override;
    void WhenDisabled() override;
    void FirstFrame() override { _startPosition = Owner().Position(); }
    void EachPhysicsStep() override;
    void Trigger();
    Engine::Routine Shake();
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
    Engine::Vec2 _offset{0};
    Engine::Ref<Engine::Component> _reachOwner;
    Reach _reach;
    Engine::RoutineHandle _shake;
    bool _wantsShake = false;
};

}  // namespace ZorvikVune::Games
