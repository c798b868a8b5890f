#pragma once

#include "engine/animation/animator.h"
#include "robot/link/toys/toy_types.h"

namespace ZorvikVune {

// The choice of a model, which becomes the only one that the connection manager looks for.
class RobotSelectionBehaviour final : public Engine::Component {
public:
    static void Describe(Engine::Schema<RobotSelectionBehaviour>& schema);

    void OnRobotTypeSelected(Zorvik::Toys::ToyTypes toyType);

private:
    Engine::Ref<Engine::Animator> _localAnimator;
    Engine::WiredEvent<> _bleTypeSelected;
    Engine::WiredEvent<> _classicBtTypeSelected;
};

}  // namespace ZorvikVune
