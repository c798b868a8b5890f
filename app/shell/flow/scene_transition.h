#pragma once

#include <array>
#include <memory>

#include "app/uikit/animator_state_broadcaster.h"
#include "app/uikit/singleton.h"

namespace ZorvikVune {

// Something that covers the screen while the scenes change.
class ISceneTransitionController {
public:
    virtual ~ISceneTransitionController() = default;

    // Seconds to wait before covering, and before uncovering.
    virtual float TransitionInDelay() const = 0;
    virtual float TransitionOutDelay() const = 0;

    virtual void StartTransitionIn() = 0;
    virtual void StartTransitionOut() = 0;

    // The screen is covered.
    Engine::Event<> TransitionedIn;
};

// Where a wipe comes from. Each name is a trigger of the wipe's animator.
enum class TransitionPosition { TopLeft, TopCenter, TopRight, SideRight, BottomRight, BottomCenter, BottomLeft };
ENUM_NAMES(TransitionPosition, TopLeft, TopCenter, TopRight, SideRight, BottomRight, BottomCenter, BottomLeft);

enum class TransitionMotionType { None, Expand, Collapse };
ENUM_NAMES(TransitionMotionType, None, Expand, Collapse);

// Plays one wipe on the shared animator. It listens from its creation until its wipe opens again.
class SceneTransitionController final : public ISceneTransitionController,
                                        public Engine::Tracked,
                                        public std::enable_shared_from_this<SceneTransitionController> {
public:
    struct Timing {
        float inDelaySeconds = 0;
        float outDelaySeconds = 0;

        // Opens again as soon as it has covered. Such a wipe keeps itself alive once started.
        bool autoTransitionOut = false;
    };

    // Null for the motion None, and when there is no wipe to play on.
    static std::shared_ptr<SceneTransitionController> Create(TransitionPosition position, TransitionMotionType motion,
                                                             Timing timing);
    static std::shared_ptr<SceneTransitionController> Create(TransitionPosition position, TransitionMotionType motion);

    SceneTransitionController(TransitionPosition position, TransitionMotionType motion, Timing timing,
                              UiTrellon::AnimatorStateBroadcasterBehaviour& wipe);

    float TransitionInDelay() const override { return _timing.inDelaySeconds; }
    float TransitionOutDelay() const override { return _timing.outDelaySeconds; }
    void StartTransitionIn() override;
    void StartTransitionOut() override;

private:
    void OnEnteredState(const UiTrellon::AnimatorStateEventArgs& args);

    TransitionPosition _transitionPosition;
    TransitionMotionType _transitionMotionType;
    Timing _timing;
    Engine::Ref<UiTrellon::AnimatorStateBroadcasterBehaviour> _animatorStateBroadcaster;
    std::array<UiTrellon::SerializableStateReference, 2> _coveredStates;
};

// Gives out the animator that draws every wipe.
class TransitionAnimatorBroadcasterProviderSingletonBehaviour final
    : public SingletonBehaviour<TransitionAnimatorBroadcasterProviderSingletonBehaviour> {
public:
    static void Describe(Engine::Schema<TransitionAnimatorBroadcasterProviderSingletonBehaviour>& schema);

    UiTrellon::AnimatorStateBroadcasterBehaviour* AnimatorStateBroadcaster() const {
        return _animatorStateBroadcaster.Get();
    }

private:
    Engine::Ref<UiTrellon::AnimatorStateBroadcasterBehaviour> _animatorStateBroadcaster;
    std::array<UiTrellon::SerializableStateReference, 2> _coveredStates;
};

}  // namespace ZorvikVune
