#pragma once

#include <vector>

#include "engine/core/event.h"
#include "robot/models/matrix_animation.h"

namespace Zorvik::Controls {

// Stores animations in a matrix robot.
class IMatrixAnimationControl {
public:
    virtual ~IMatrixAnimationControl() = default;

    // Each goes to the slot of its position.
    virtual void SaveMatrixAnimation(const std::vector<MatrixAnimations::Animation>& animations) = 0;

    Engine::Event<const MatrixAnimations::AnimationSavedArgs&> AnimationSavedHandler;
    Engine::Event<const MatrixAnimations::AnimationFrameSavedArgs&> AnimationFrameSavedHandler;

    // The last animation on its way has been stored.
    Engine::Event<> AnimationSetSavedHandler;
};

class IToyMatrixAnimationControl {
public:
    virtual ~IToyMatrixAnimationControl() = default;

    virtual IMatrixAnimationControl& MatrixAnimationControl() = 0;
};

}  // namespace Zorvik::Controls
