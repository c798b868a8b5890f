#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/shell/flow/scene_transition.h"
#include "app/shell/flow/ui_element_lifecycle.h"
#include "app/uikit/singleton.h"

namespace ZorvikVune {

using SceneNames = std::vector<std::string>;

// Sits on a top object of a scene, and is told whether that scene's UI is the one in use.
class UiContext final : public Engine::Component {
public:
    static void Describe(Engine::Schema<UiContext>& schema);

    const std::string& ContextKey() const { return _contextKey; }
    const std::string& ParentSceneName() const;
    bool IsActive() const { return _isActive; }
    void Activate();
    void Deactivate();

private:
    std::string _contextKey;
    Engine::WiredEvent<> _onActivate;
    Engine::WiredEvent<> _onDeactivate;
    bool _isActive = false;
};

// Sits on a top object of a scene. What `onDismiss` starts has to end in RaiseDismissed, or the scene change hangs.
class SceneLifecycleController final : public AbstractUiElementLifecycleController {
public:
    static void Describe(Engine::Schema<SceneLifecycleController>& schema);

    void Display() override { _onDisplay.Invoke(); }
    void Dismiss() override { _onDismiss.Invoke(); }
    void RaiseDismissed() { Dismissed.Invoke(); }

private:
    Engine::WiredEvent<> _onDisplay;
    Engine::WiredEvent<> _onDismiss;
};

// Changes the set of loaded scenes, one change at a time: dismiss, cover, unload, load, uncover, display.
class SceneFlowControllerSingletonBehaviour final : public SingletonBehaviour<SceneFlowControllerSingletonBehaviour> {
public:
    static void Describe(Engine::Schema<SceneFlowControllerSingletonBehaviour>& schema);

    // The transition may be null. A request made during another change is refused with a logged error.
    void InitiateSceneFlowChange(SceneNames scenesToUnload, SceneNames scenesToLoad,
                                 std::shared_ptr<ISceneTransitionController> transition, bool dismissOthers);

    bool InTransition() const { return _inTransition; }
    bool SceneIsBeingLoaded(std::string_view sceneName) const;

private:
    Engine::Routine PerformSceneFlowChange(SceneNames scenesToUnload,
                                           std::shared_ptr<ISceneTransitionController> transition, bool dismissOthers);
    Engine::Routine Cover(std::shared_ptr<ISceneTransitionController> transition, bool dismissOthers);
    Engine::Routine SwapScenes(SceneNames scenesToUnload);
    void AddLoadedBaseScenes(SceneNames& scenesToUnload) const;
    bool IsBase(const UiContext& context) const;
    void DeactivateContexts(const SceneNames& scenesToUnload);
    void ActivateContexts();

    // At most one of these is loaded: loading one unloads the others.
    SceneNames _baseScenes;
    SceneNames _scenesBeingLoaded;
    bool _inTransition = false;

    // The most recently loaded first.
    std::vector<Engine::Ref<UiContext>> _uiContexts;
};

// A scene change that data can wire to a button.
class SceneFlowChangeInitiatorBehaviour final : public Engine::Component {
public:
    static void Describe(Engine::Schema<SceneFlowChangeInitiatorBehaviour>& schema);

    void InitiateSceneFlowChange();

private:
    SceneNames _scenesToUnload;
    SceneNames _scenesToLoad;
    TransitionPosition _transitionPosition = TransitionPosition::TopLeft;
    TransitionMotionType _transitionMotionType = TransitionMotionType::None;
    bool _dismissOthers = false;
};

}  // namespace ZorvikVune
