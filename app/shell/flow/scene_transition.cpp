#include "app/shell/flow/scene_transition.h"

namespace ZorvikVune {

REGISTER_COMPONENT(TransitionAnimatorBroadcasterProviderSingletonBehaviour);

void TransitionAnimatorBroadcasterProviderSingletonBehaviour::Describe(
    Engine::Schema<TransitionAnimatorBroadcasterProviderSingletonBehaviour>& schema) {
    schema.Field("animatorStateBroadcaster",
                 &TransitionAnimatorBroadcasterProviderSingletonBehaviour::_animatorStateBroadcaster);
}

std::shared_ptr<SceneTransitionController> SceneTransitionController::Create(TransitionPosition position,
                                                                             TransitionMotionType motion,
                                                                             Timing timing) {
    const auto* provider = TransitionAnimatorBroadcasterProviderSingletonBehaviour::Instance();
    if (motion == TransitionMotionType::None || !provider || !provider->AnimatorStateBroadcaster()) {
        return nullptr;
    }
    return std::make_shared<SceneTransitionController>(position, motion, timing, *provider->AnimatorStateBroadcaster());
}

std::shared_ptr<SceneTransitionController> SceneTransitionController::Create(TransitionPosition position,
                                                                             TransitionMotionType motion) {
    return Create(position, motion, {});
}

SceneTransitionController::SceneTransitionController(TransitionPosition position, TransitionMotionType motion,
                                                     Timing timing, UiTrellon::AnimatorStateBroadcasterBehaviour& wipe)
    : _transitionPosition(position), _transitionMotionType(motion), _timing(timing), _animatorStateBroadcaster(wipe) {
    wipe.AnimatorEnteredState.Subscribe(this, &SceneTransitionController::OnEnteredState);
    _coveredStates = {wipe.State("ExpandedIn"), wipe.State("CollapsedIn")};
}

void SceneTransitionController::StartTransitionIn() {
    if (_timing.autoTransitionOut) {
        // Nobody else holds such a wipe: this subscription does, until the wipe opens.
        _animatorStateBroadcaster->AnimatorEnteredState.Subscribe(this, [self = shared_from_this()] {});
    }
    _animatorStateBroadcaster->SetTrigger(Engine::EnumName(_transitionPosition));
    _animatorStateBroadcaster->SetTrigger(_transitionMotionType == TransitionMotionType::Expand ? "ExpandIn"
                                                                                                : "CollapseIn");
}

void SceneTransitionController::StartTransitionOut() {
    const auto self = shared_from_this();
    _animatorStateBroadcaster->SetTrigger(_transitionMotionType == TransitionMotionType::Expand ? "ExpandOut"
                                                                                                : "CollapseOut");
    _animatorStateBroadcaster->AnimatorEnteredState.UnsubscribeAll(this);
}

void SceneTransitionController::OnEnteredState(const UiTrellon::AnimatorStateEventArgs& args) {
    if (std::ranges::count(_coveredStates, args.State) == 0) {
        return;
    }
    const auto self = shared_from_this();
    TransitionedIn.Raise();
    if (_timing.autoTransitionOut) {
        StartTransitionOut();
    }
}

}  // namespace ZorvikVune
