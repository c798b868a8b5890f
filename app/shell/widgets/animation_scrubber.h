#pragma once

#include "engine/animation/animator.h"
#include "engine/scene/message.h"

namespace Tumblo::AnimatorUtilities {

// Shows progress by holding one state of an animator at that point of its length.
class AnimationScrubberBehaviour final : public Engine::Component {
public:
    static void Describe(Engine::Schema<AnimationScrubberBehaviour>& schema);

    void ScrubPlayheadToNormalizedPosition(float playheadPosition);
    void CleanUp();

private:
    void WhenRead() const override;

    Engine::Ref<Engine::Animator> _animator;
    Engine::DataName _targetStateName;
};

}  // namespace Tumblo::AnimatorUtilities
