#pragma once

#include <vector>

#include "app/uikit/animator_state_broadcaster.h"

namespace ZorvikVune {

// Shows a piece of a screen, hides it, and reports when the hiding is over.
class AbstractUiElementLifecycleController : public Engine::Component {
public:
    static void Describe(Engine::Schema<AbstractUiElementLifecycleController>& schema);

    virtual void Display() = 0;
    virtual void Dismiss() = 0;

    Engine::WiredEvent<> Dismissed;
};

struct AnimatorStateBroadcasterLifecycleInfo {
    static void Describe(Engine::Schema<AnimatorStateBroadcasterLifecycleInfo>& schema);

    Engine::Ref<UiTrellon::AnimatorStateBroadcasterBehaviour> AnimatorStateBroadcaster;

    // Seconds; a part with a negative delay is not shown by Display.
    float DisplayDelay = 0;
    bool WaitForDismissed = false;
};

// The life of a group of animated parts that come in one after another. Each has the bool "on" and the state "Off".
class MultipleAnimatorsUiElementLifecycleController final : public AbstractUiElementLifecycleController {
public:
    static void Describe(Engine::Schema<MultipleAnimatorsUiElementLifecycleController>& schema);

    void Display() override;
    void Dismiss() override;

    std::vector<AnimatorStateBroadcasterLifecycleInfo> LifecycleInfos;

private:
    Engine::Routine DisplayPart(AnimatorStateBroadcasterLifecycleInfo info);
    void OnPartEnteredState(const UiTrellon::AnimatorStateEventArgs& args);
    void StopWaitingFor(UiTrellon::AnimatorStateBroadcasterBehaviour* part);
    void EachFrame() override;

    Engine::WiredEvent<> _onDismissing;
    std::vector<Engine::RoutineHandle> _displayRoutines;
    std::vector<Engine::Ref<UiTrellon::AnimatorStateBroadcasterBehaviour>> _animatorsPendingDismissal;
};

}  // namespace ZorvikVune
