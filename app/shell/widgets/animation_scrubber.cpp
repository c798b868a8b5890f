/*
 * Holds an animator at a chosen point of one state, so that data can drive an animation by
 * progress instead of time. Scrubbing stops the animator's own clock, and CleanUp must follow
 * before it plays by itself again.
 */
#include "app/shell/widgets/animation_scrubber.h"

namespace Tumblo::AnimatorUtilities {

REGISTER_COMPONENT(AnimationScrubberBehaviour);

void AnimationScrubberBehaviour::Describe(Engine::Schema<AnimationScrubberBehaviour>& schema) {
    schema.Field("animator", &AnimationScrubberBehaviour::_animator)
        .Field("targetStateName", &AnimationScrubberBehaviour::_targetStateName)
        .Operation("ScrubPlayheadToNormalizedPosition", &AnimationScrubberBehaviour::ScrubPlayheadToNormalizedPosition)
        .Operation("CleanUp", &AnimationScrubberBehaviour::CleanUp);
}

// Checks the state's name when the data is read, so a wrong name shows up before the first scrub.
void AnimationScrubberBehaviour::WhenRead() const {
    if (_animator) {
        _animator->RequireState(_targetStateName);
    }
}

void AnimationScrubberBehaviour::ScrubPlayheadToNormalizedPosition(float playheadPosition) {
    _animator->Play(_targetStateName, 0, playheadPosition);
    // Without this the animation would run on from the point just set.
    _animator->SetSpeed(0);
}

void AnimationScrubberBehaviour::CleanUp() {
    // The speed becomes 1 whatever it was before the scrubbing.
    _animator->SetSpeed(1);
}

}  // namespace Tumblo::AnimatorUtilities
