#pragma once

#include <string>

#include "engine/animation/animator.h"

namespace Tumblo::AnimatorUtilities {

// Shows progress by holding one state of an animator at that point of its length.
class AnimationScrubberBehaviour final : public Engine::Component {
public:
    static void Describe(Engine::Schema<AnimationScrubberBehaviour>& schema);

    void ScrubPlayheadToNormalizedPosition(float playheadPosition);
    void CleanUp();

private:
    Engine::Ref<Engine::Animator> _animator;
    std::string _targetStateName;
};

}  // namespace Tumblo::AnimatorUtilities
