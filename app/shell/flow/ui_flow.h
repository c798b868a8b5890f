#pragma once

#include <string>

#include "app/shell/flow/ui_element_lifecycle.h"
#include "engine/graph/graph_owner.h"

namespace ZorvikVune {

using StringParameterEvent = Engine::WiredEvent<const std::string&>;

// A piece of UI that is shown, dismissed for a reason, and says when the dismissal has played out.
class AbstractUiFlowBehaviour : public Engine::Component {
public:
    static void Describe(Engine::Schema<AbstractUiFlowBehaviour>& schema);

    const std::string& Name() const { return Owner().Name(); }
    virtual void Hide() { Owner().SetActive(false); }
    virtual void Show() { Owner().SetActive(true); }
    virtual void DestroyElement() { Owner().Destroy(); }

    // Data calls it as `Dismiss`, with no reason, or as `DismissWithReason`.
    virtual void Dismiss(const std::string& dismissalReason = {});
    virtual void DismissComplete();

    // Both carry the reason.
    StringParameterEvent Dismissing;
    StringParameterEvent Dismissed;

private:
    void DismissWithoutReason() { Dismiss(); }

    std::string _dismissalReason;
};

// An element that a lifecycle controller shows and hides. Without one it is dismissed at once.
class UiFlowBehaviour : public AbstractUiFlowBehaviour {
public:
    static void Describe(Engine::Schema<UiFlowBehaviour>& schema);

    void Dismiss(const std::string& dismissalReason = {}) override;

protected:
    void WhenCreated() override;
    void FirstFrame() override;

private:
    Engine::Ref<AbstractUiElementLifecycleController> _uiElementLifecycleController;
};

// An element that tells a graph of its life, by the event "UiFlowEvent". Data calls its DismissComplete.
class UiFlowFSMOwnerBehaviour final : public AbstractUiFlowBehaviour {
public:
    static void Describe(Engine::Schema<UiFlowFSMOwnerBehaviour>& schema);

    void Dismiss(const std::string& dismissalReason = {}) override;
    void DismissComplete() override;

private:
    void FirstFrame() override;

    Engine::Ref<Engine::GraphOwner> _fsmOwner;
};

// An element that is one animator, with the bool "on", the trigger "dismiss" and the state "Off".
class UiFlowStateBroadcasterBehaviour final : public AbstractUiFlowBehaviour {
public:
    static void Describe(Engine::Schema<UiFlowStateBroadcasterBehaviour>& schema);

    void Dismiss(const std::string& dismissalReason = {}) override;

private:
    void WhenCreated() override;
    Engine::Routine TurnOn();
    void OnEnteredState(const UiTrellon::AnimatorStateEventArgs& args);

    Engine::Ref<UiTrellon::AnimatorStateBroadcasterBehaviour> _lifecycleAnimatorStateBroadcaster;
    UiTrellon::SerializableStateReference _off;
    Engine::RoutineHandle _turningOn;
};

// Hands things of the scene to an element that has just been made from a template.
class AbstractDependencyResolver : public Engine::Component {
public:
    virtual void ResolveDependencies(AbstractUiFlowBehaviour& element) = 0;
};

// Makes an element from a template when asked, and destroys it after its dismissal.
class UiFlowFactoryBehaviour final : public Engine::Component {
public:
    static void Describe(Engine::Schema<UiFlowFactoryBehaviour>& schema);

    bool IsShowing() const { return bool(_instantiatedUiFlowElement); }
    void ShowUiElement();
    void DismissUiElement(const std::string& dismissalReason);

    StringParameterEvent Dismissing;
    StringParameterEvent Dismissed;

private:
    void OnDismissing(const std::string& reason) { Dismissing.Invoke(reason); }
    void OnDismissed(const std::string& reason);

    Engine::Ref<AbstractUiFlowBehaviour> _sourcePrefab;
    Engine::Ref<Engine::Object> _parentTransform;
    Engine::Ref<AbstractDependencyResolver> _dependencyResolver;
    Engine::Ref<AbstractUiFlowBehaviour> _instantiatedUiFlowElement;
};

}  // namespace ZorvikVune
