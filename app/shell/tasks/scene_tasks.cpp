/*
 * Connects graphs to the scene flow controller and to the world's list of loaded scenes. Changes
 * that need a wipe build it in the shared base class and hand it to the controller, whereas a lone
 * wipe is started directly and a plain unload goes straight to the world. The actions end as soon
 * as they have started their work. A graph that must wait for the result needs one of the
 * conditions further down, which ask about a transition or a scene.
 */
#include "app/shell/flow/scene_flow_controller.h"
#include "engine/graph/task.h"

// Graph tasks that change the loaded scenes, or ask about them.
namespace ZorvikVune {
namespace {

using Engine::Schema;
using Engine::Variable;
using Engine::World;

// Looks the controller up at each use, so no task holds on to it between runs.
SceneFlowControllerSingletonBehaviour& SceneFlow() {
    return *Engine::Ref(SceneFlowControllerSingletonBehaviour::Instance());
}

class AbstractWipeActionTask : public Engine::ActionTask {
public:
    // A derived task with a Describe of its own hides this one and must add these two fields
    // through Base, as the two tasks below do.
    static void Describe(Schema<AbstractWipeActionTask>& schema) {
        schema.Field("transitionPosition", &AbstractWipeActionTask::_transitionPosition)
            .Field("transitionMotionType", &AbstractWipeActionTask::_transitionMotionType);
    }

protected:
    // Null for the motion None.
    std::shared_ptr<SceneTransitionController> MakeWipe(SceneTransitionController::Timing timing) const {
        // Position and motion are read at the moment the wipe is made, so a variable changed
        // between two runs takes effect.
        return SceneTransitionController::Create(_transitionPosition.Get(), _transitionMotionType.Get(), timing);
    }

private:
    Variable<TransitionPosition> _transitionPosition;
    Variable<TransitionMotionType> _transitionMotionType;
};

// Starts a change of scenes. A name may be a variable, which stands for no scene while it is empty.
class InitiateSceneFlowChangeActionTask final : public AbstractWipeActionTask {
public:
    static void Describe(Schema<InitiateSceneFlowChangeActionTask>& schema) {
        using Self = InitiateSceneFlowChangeActionTask;
        schema.Field("scenesToUnload", &Self::_scenesToUnload)
            .Field("scenesToLoad", &Self::_scenesToLoad)
            .Field("transitionInDelay", &Self::_transitionInDelay)
            .Field("transitionOutDelay", &Self::_transitionOutDelay)
            .Field("dismissOthers", &Self::_dismissOthers)
            .Base<AbstractWipeActionTask>();
    }

private:
    // Reads the variables when the change starts and returns a new list, so the fields stay as
    // they were set. The order of the names is kept, and so are repeats.
    static SceneNames Names(const std::vector<Variable<std::string>>& scenes) {
        SceneNames names;
        for (const auto& scene : scenes) {
            names.push_back(scene.Get());
        }
        std::erase(names, "");
        return names;
    }

    void Execute() override {
        // MakeWipe may give null here, in which case the change is handed over without a wipe.
        SceneFlow().InitiateSceneFlowChange(Names(_scenesToUnload), Names(_scenesToLoad),
                                            MakeWipe({_transitionInDelay, _transitionOutDelay}), _dismissOthers);
        // Ends without asking whether the change is done.
        // SceneFlowControllerIsInTransitionConditionTask can be used to follow it.
        EndAction();
    }

    std::vector<Variable<std::string>> _scenesToUnload;
    std::vector<Variable<std::string>> _scenesToLoad;
    float _transitionInDelay = 0;
    float _transitionOutDelay = 0;
    bool _dismissOthers = false;
};

// Loads a game's scene and the HUD afresh.
class ReloadSceneActionTask final : public AbstractWipeActionTask {
public:
    static void Describe(Schema<ReloadSceneActionTask>& schema) {
        schema.Field("sceneName", &ReloadSceneActionTask::_sceneName)
            .Field("dismissOthers", &ReloadSceneActionTask::_dismissOthers)
            .Base<AbstractWipeActionTask>();
    }

private:
    void Execute() override {
        // The same list is given for unloading and for loading, which is what makes the scenes
        // start afresh: for a scene "Maze", both "Maze" and "GameHUD" go and come back. Renaming
        // the HUD scene means changing this name too.
        const SceneNames scenes{_sceneName.Get(), "GameHUD"};
        SceneFlow().InitiateSceneFlowChange(scenes, scenes, MakeWipe({}), _dismissOthers);
        EndAction();
    }

    Variable<std::string> _sceneName;
    bool _dismissOthers = false;
};

// Plays a wipe that opens again by itself.
class TriggerWipeTransitionActionTask final : public AbstractWipeActionTask {
    void Execute() override {
        // With the motion None there is no wipe to start and the action simply ends. Opening again
        // must be asked for here, because no scene change follows that could do it.
        if (const auto wipe = MakeWipe({.autoTransitionOut = true})) {
            wipe->StartTransitionIn();
        }
        EndAction();
    }
};

// Does not wait for the scene to go.
class UnloadSceneActionTask final : public Engine::ActionTask {
public:
    static void Describe(Schema<UnloadSceneActionTask>& schema) {
        schema.Field("sceneToUnload", &UnloadSceneActionTask::_sceneToUnload);
    }

private:
    void Execute() override {
        // SceneUnloadedConditionTask can wait for the end of this, provided it is enabled before
        // the scene goes.
        World::Current().UnloadScene(_sceneToUnload.Get());
        EndAction();
    }

    Variable<std::string> _sceneToUnload;
};

class SceneFlowControllerIsInTransitionConditionTask final : public Engine::ConditionTask {
    bool Check() override { return SceneFlow().InTransition(); }
};

class AbstractSceneConditionTask : public Engine::ConditionTask {
public:
    static void Describe(Schema<AbstractSceneConditionTask>& schema) {
        schema.Field("targetSceneName", &AbstractSceneConditionTask::_targetSceneName);
    }

protected:
    // Derived conditions get the name through this, read from the variable at each call, since the
    // variable itself is private.
    std::string TargetSceneName() const { return _targetSceneName.Get(); }

private:
    Variable<std::string> _targetSceneName;
};

class SceneIsCurrentlyLoadedConditionTask final : public AbstractSceneConditionTask {
    // Describes the present state, so it can be asked at any time, unlike the condition below,
    // which needs to be listening when the scene goes.
    bool Check() override { return World::Current().FindScene(TargetSceneName()) != nullptr; }
};

// Holds once for each unloading of the scene.
class SceneUnloadedConditionTask final : public AbstractSceneConditionTask {
    void WhenEnabled() override {
        // Only unloadings that happen while the condition is enabled count; a scene that was gone
        // before does not trigger it. The name is compared when the event arrives, so a change of
        // the variable applies to the next unloading.
        World::Current().SceneUnloaded.Subscribe(this, [this](const std::string& name) {
            if (name == TargetSceneName()) {
                Yield();
            }
        });
    }

    void WhenDisabled() override { World::Current().SceneUnloaded.UnsubscribeAll(this); }
};

}  // namespace

// The two abstract classes serve only as bases and are not registered.
REGISTER_TASK(InitiateSceneFlowChangeActionTask);
REGISTER_TASK(ReloadSceneActionTask);
REGISTER_TASK(TriggerWipeTransitionActionTask);
REGISTER_TASK(UnloadSceneActionTask);
REGISTER_TASK(SceneFlowControllerIsInTransitionConditionTask);
REGISTER_TASK(SceneIsCurrentlyLoadedConditionTask);
REGISTER_TASK(SceneUnloadedConditionTask);

}  // namespace ZorvikVune
