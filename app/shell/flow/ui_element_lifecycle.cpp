#include "app/shell/flow/ui_element_lifecycle.h"

namespace ZorvikVune {
namespace {

using Controller = MultipleAnimatorsUiElementLifecycleController;
using Part = UiTrellon::AnimatorStateBroadcasterBehaviour;

constexpr const char* kOnParameter = "on";
constexpr std::string_view kOffState = "Off";
constexpr std::string_view kToggleOffState = "Toggle_Off";

// The animator of an inactive part stands still, and would never report.
bool IsOutOfSight(const Engine::Ref<Part>& part) {
    return !part || !part->Owner().IsActive();
}

// A part waited for ends in "Off", which its animator must have. A toggle may rest in "Toggle_Off" instead, which
// counts only before the wait.
bool IsOff(const Part& part) {
    const UiTrellon::SerializableStateReference off = part.State(kOffState);
    const auto& state = part.LastStateEntered();
    return state && (*state == off || state->Name == kToggleOffState);
}

}  // namespace

REGISTER_COMPONENT(MultipleAnimatorsUiElementLifecycleController);

void AbstractUiElementLifecycleController::Describe(Engine::Schema<AbstractUiElementLifecycleController>& schema) {
    schema.Field("dismissed", &AbstractUiElementLifecycleController::Dismissed)
        .Operation("Display", &AbstractUiElementLifecycleController::Display)
        .Operation("Dismiss", &AbstractUiElementLifecycleController::Dismiss);
}

void AnimatorStateBroadcasterLifecycleInfo::Describe(Engine::Schema<AnimatorStateBroadcasterLifecycleInfo>& schema) {
    schema.Field("animatorStateBroadcaster", &AnimatorStateBroadcasterLifecycleInfo::AnimatorStateBroadcaster)
        .Field("displayDelay", &AnimatorStateBroadcasterLifecycleInfo::DisplayDelay)
        .Field("waitForDismissed", &AnimatorStateBroadcasterLifecycleInfo::WaitForDismissed);
}

void Controller::Describe(Engine::Schema<Controller>& schema) {
    schema.Field("lifecycleInfos", &Controller::LifecycleInfos)
        .Field("onDismissing", &Controller::_onDismissing)
        .Base<AbstractUiElementLifecycleController>();
}

void Controller::Display() {
    if (std::ranges::any_of(_displayRoutines, &Engine::RoutineHandle::IsRunning)) {
        Engine::Log::Error(
            "MultipleAnimatorsUiElementLifecycleController.Display - Display was called while the _displayCoroutine "
            "was already running.");
        return;
    }
    _displayRoutines.clear();
    for (const AnimatorStateBroadcasterLifecycleInfo& info : LifecycleInfos) {
        if (info.DisplayDelay >= 0) {
            _displayRoutines.push_back(StartRoutine(DisplayPart(info)));
        }
    }
}

Engine::Routine Controller::DisplayPart(AnimatorStateBroadcasterLifecycleInfo info) {
    co_await Engine::Seconds(info.DisplayDelay);
    if (info.AnimatorStateBroadcaster) {
        info.AnimatorStateBroadcaster->SetBoolTrue(kOnParameter);
    }
}

void Controller::Dismiss() {
    _onDismissing.Invoke();
    for (const Engine::RoutineHandle& routine : std::exchange(_displayRoutines, {})) {
        routine.Stop();
    }
    for (const AnimatorStateBroadcasterLifecycleInfo& info : LifecycleInfos) {
        const Engine::Ref<Part>& part = info.AnimatorStateBroadcaster;
        const bool isPending = std::ranges::count(_animatorsPendingDismissal, part) > 0;
        if (info.WaitForDismissed && !isPending && !IsOutOfSight(part) && !IsOff(*part)) {
            _animatorsPendingDismissal.push_back(part);
            part->AnimatorEnteredState.Subscribe(this, &Controller::OnPartEnteredState);

            // A part that has not run yet reaches "Off" by starting in it.
            part->AnimatorStartedInState.Subscribe(this, &Controller::OnPartEnteredState);
        }
        if (part) {
            part->SetBoolFalse(kOnParameter);
        }
    }
    if (_animatorsPendingDismissal.empty()) {
        Dismissed.Invoke();
    }
}

void Controller::OnPartEnteredState(const UiTrellon::AnimatorStateEventArgs& args) {
    if (args.State == args.Sender->State(kOffState)) {
        StopWaitingFor(args.Sender);
    }
}

void Controller::EachFrame() {
    const auto gone = std::ranges::find_if(_animatorsPendingDismissal, IsOutOfSight);
    if (gone != _animatorsPendingDismissal.end()) {
        StopWaitingFor(gone->Get());
    }
}

// Null stands for the parts that have been destroyed.
void Controller::StopWaitingFor(Part* part) {
    if (part) {
        part->AnimatorEnteredState.UnsubscribeAll(this);
        part->AnimatorStartedInState.UnsubscribeAll(this);
    }
    if (std::erase(_animatorsPendingDismissal, part) > 0 && _animatorsPendingDismissal.empty()) {
        Dismissed.Invoke();
    }
}

}  // namespace ZorvikVune
