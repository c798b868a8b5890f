#include "app/shell/flow/ui_flow.h"

#include "engine/scene/world.h"

namespace ZorvikVune {
namespace {

constexpr const char* kUiFlowGraphEvent = "UiFlowEvent";

}  // namespace

REGISTER_COMPONENT(UiFlowBehaviour);
REGISTER_COMPONENT(UiFlowFSMOwnerBehaviour);
REGISTER_COMPONENT(UiFlowStateBroadcasterBehaviour);
REGISTER_COMPONENT(UiFlowFactoryBehaviour);

void AbstractUiFlowBehaviour::Describe(Engine::Schema<AbstractUiFlowBehaviour>& schema) {
    using Self = AbstractUiFlowBehaviour;
    schema.Field("dismissing", &Self::Dismissing)
        .Field("dismissed", &Self::Dismissed)
        .Operation("Hide", &Self::Hide)
        .Operation("Show", &Self::Show)
        .Operation("Dismiss", &Self::DismissWithoutReason)
        .Operation("DismissWithReason", &Self::Dismiss)
        .Operation("DismissComplete", &Self::DismissComplete)
        .Operation("DestroyElement", &Self::DestroyElement);
}

void AbstractUiFlowBehaviour::Dismiss(const std::string& dismissalReason) {
    _dismissalReason = dismissalReason;
    Dismissing.Invoke(dismissalReason);
}

void AbstractUiFlowBehaviour::DismissComplete() {
    Dismissed.Invoke(_dismissalReason);
}

void UiFlowBehaviour::Describe(Engine::Schema<UiFlowBehaviour>& schema) {
    schema.Field("uiElementLifecycleController", &UiFlowBehaviour::_uiElementLifecycleController)
        .Base<AbstractUiFlowBehaviour>();
}

void UiFlowBehaviour::WhenCreated() {
    if (_uiElementLifecycleController) {
        _uiElementLifecycleController->Dismissed.Subscribe(this, &UiFlowBehaviour::DismissComplete);
    }
}

void UiFlowBehaviour::FirstFrame() {
    if (_uiElementLifecycleController) {
        _uiElementLifecycleController->Display();
    }
}

void UiFlowBehaviour::Dismiss(const std::string& dismissalReason) {
    AbstractUiFlowBehaviour::Dismiss(dismissalReason);
    if (_uiElementLifecycleController) {
        _uiElementLifecycleController->Dismiss();
    } else {
        DismissComplete();
    }
}

void UiFlowFSMOwnerBehaviour::Describe(Engine::Schema<UiFlowFSMOwnerBehaviour>& schema) {
    schema.Field("fsmOwner", &UiFlowFSMOwnerBehaviour::_fsmOwner).Base<AbstractUiFlowBehaviour>();
}

void UiFlowFSMOwnerBehaviour::FirstFrame() {
    _fsmOwner->SendEvent(kUiFlowGraphEvent, "TurnOn");
}

void UiFlowFSMOwnerBehaviour::Dismiss(const std::string& dismissalReason) {
    _fsmOwner->SendEvent(kUiFlowGraphEvent, "Dismiss");
    AbstractUiFlowBehaviour::Dismiss(dismissalReason);
}

void UiFlowFSMOwnerBehaviour::DismissComplete() {
    _fsmOwner->SendEvent(kUiFlowGraphEvent, "Dismissed");
    AbstractUiFlowBehaviour::DismissComplete();
}

void UiFlowStateBroadcasterBehaviour::Describe(Engine::Schema<UiFlowStateBroadcasterBehaviour>& schema) {
    schema
        .Field("lifecycleAnimatorStateBroadcaster",
               &UiFlowStateBroadcasterBehaviour::_lifecycleAnimatorStateBroadcaster)
        .Base<AbstractUiFlowBehaviour>();
}

void UiFlowStateBroadcasterBehaviour::WhenCreated() {
    _lifecycleAnimatorStateBroadcaster->AnimatorEnteredState.Subscribe(
        this, &UiFlowStateBroadcasterBehaviour::OnEnteredState);
    _off = _lifecycleAnimatorStateBroadcaster->State("Off");
    _turningOn = StartRoutine(TurnOn());
}

Engine::Routine UiFlowStateBroadcasterBehaviour::TurnOn() {
    co_await Engine::NextFrame();
    _lifecycleAnimatorStateBroadcaster->SetBoolTrue("on");
}

void UiFlowStateBroadcasterBehaviour::Dismiss(const std::string& dismissalReason) {
    _turningOn.Stop();
    _lifecycleAnimatorStateBroadcaster->SetBoolFalse("on");
    _lifecycleAnimatorStateBroadcaster->SetTrigger("dismiss");
    AbstractUiFlowBehaviour::Dismiss(dismissalReason);
}

void UiFlowStateBroadcasterBehaviour::OnEnteredState(const UiTrellon::AnimatorStateEventArgs& args) {
    if (args.State == _off) {
        DismissComplete();
    }
}

void UiFlowFactoryBehaviour::Describe(Engine::Schema<UiFlowFactoryBehaviour>& schema) {
    using Self = UiFlowFactoryBehaviour;
    schema.Field("sourcePrefab", &Self::_sourcePrefab)
        .Field("parentTransform", &Self::_parentTransform)
        .Field("dependencyResolver", &Self::_dependencyResolver)
        .Field("dismissing", &Self::Dismissing)
        .Field("dismissed", &Self::Dismissed)
        .Operation("ShowUiElement", &Self::ShowUiElement)
        .Operation("DismissUiElement", &Self::DismissUiElement);
}

void UiFlowFactoryBehaviour::ShowUiElement() {
    if (_instantiatedUiFlowElement) {
        Engine::Log::Warning("ShowUiElement was called on the {} factory when its {} element was already instantiated.",
                             Owner().Name(), _instantiatedUiFlowElement->Name());
        return;
    }
    AbstractUiFlowBehaviour& element =
        Engine::Instantiate(*_sourcePrefab, _parentTransform ? _parentTransform.Get() : &Owner());
    _instantiatedUiFlowElement = element;
    if (_dependencyResolver) {
        _dependencyResolver->ResolveDependencies(element);
    }
    element.Dismissing.Subscribe(this, &UiFlowFactoryBehaviour::OnDismissing);
    element.Dismissed.Subscribe(this, &UiFlowFactoryBehaviour::OnDismissed);
}

void UiFlowFactoryBehaviour::DismissUiElement(const std::string& dismissalReason) {
    if (_instantiatedUiFlowElement) {
        _instantiatedUiFlowElement->Dismiss(dismissalReason);
    }
}

void UiFlowFactoryBehaviour::OnDismissed(const std::string& reason) {
    AbstractUiFlowBehaviour& element = *std::exchange(_instantiatedUiFlowElement, nullptr);
    element.Dismissing.UnsubscribeAll(this);
    element.Dismissed.UnsubscribeAll(this);
    element.DestroyElement();
    Dismissed.Invoke(reason);
}

}  // namespace ZorvikVune
