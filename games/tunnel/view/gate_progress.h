#pragma once

#include "engine/animation/animator.h"
#include "engine/scene/component.h"
#include "engine/ui/image.h"

namespace ZorvikVune::Games::Rivizaru {

class LevelTimer;

// Shows how near the level's gate is: its bar fills as the course runs out, faster while boosted, so that the race
// with the clock can be seen from the start. The flag beside it pulses once the gate is on its way.
class GateProgress final : public Engine::Component {
public:
    static void Describe(Engine::Schema<GateProgress>& schema);

private:
    void WhenCreated() override;
    void EachFrame() override;

    Engine::Ref<LevelTimer> _levelTimer;
    Engine::Ref<Engine::Image> _fill;
    Engine::Ref<Engine::Animator> _flag;
    Engine::AnimatorValue<bool> _near;
};

}  // namespace ZorvikVune::Games::Rivizaru
