/*
 * Changes the loaded scenes in one guarded sequence: the old ones are dismissed and covered,
 * scenes are swapped, the contexts in front are activated, and the cover is lifted.
 * PerformSceneFlowChange awaits these phases in turn, and they share _scenesBeingLoaded, which has
 * to stay filled until the end. _uiContexts is ordered from front to back, with overlays ahead of
 * base scenes, and the key of its first entry decides which contexts are active.
 */
#include "app/shell/flow/scene_flow_controller.h"

#include <list>
#include <optional>

#include "app/shell/utilities/waits.h"
#include "engine/render/stage.h"

namespace ZorvikVune {
namespace {

using Controller = SceneFlowControllerSingletonBehaviour;
using Engine::World;

bool Includes(const std::vector<std::string>& names, std::string_view name) {
    return std::ranges::find(names, name) != names.end();
}

bool Overlap(const SceneNames& a, const SceneNames& b) {
    return std::ranges::find_first_of(a, b) != a.end();
}

// Asks only the root objects, so a UiContext or SceneLifecycleController has to sit on a root to
// take part in a change.
template <class T>
T* FirstOnRoots(const Engine::Scene& scene) {
    for (const auto& root : scene.Roots()) {
        if (T* found = root->Get<T>()) {
            return found;
        }
    }
    return nullptr;
}

// A scene that has been told to dismiss itself. One that is unloaded or switched off meanwhile has nothing more to say.
class Dismissal {
public:
    // The awaiter is built before Dismiss is called, so that a scene that raises Dismissed at once
    // is not missed.
    explicit Dismissal(SceneLifecycleController& scene) : _scene(scene), _dismissed(scene.Dismissed) {
        scene.Dismiss();
    }

    bool IsOver() const { return !_scene || !_scene->Owner().IsActive() || _dismissed.IsCompleted(); }

private:
    Engine::Ref<SceneLifecycleController> _scene;
    EventAwaiter _dismissed;
};

// Tells the stage, for as long as it lives, that the screen is hidden under a closed wipe, so that the scenes loaded
// meanwhile may draw their pictures over a few frames rather than hold up one.
class StageCover {
public:
    StageCover() : _stage(Engine::Use<Engine::Stage>()) { _stage->SetCovered(true); }
    // A copy would uncover the stage at its own end, while the first cover still stands.
    StageCover(const StageCover&) = delete;
    StageCover& operator=(const StageCover&) = delete;

    ~StageCover() {
        if (_stage) {
            _stage->SetCovered(false);
        }
    }

private:
    Engine::Ref<Engine::Stage> _stage;
};

// Holds its own copy of the operations across frames. With none to wait for, it ends without
// losing a frame.
Engine::Routine Finish(std::vector<Engine::SceneOperation> operations) {
    while (!std::ranges::all_of(operations, &Engine::SceneOperation::IsDone)) {
        co_await Engine::NextFrame();
    }
}

// A scene without a context is displayed after every change. One with a context is displayed only
// if that is active, so a scene behind an overlay with another key is left out.
void DisplayScenes() {
    for (const Engine::Scene* scene : World::Current().Scenes()) {
        const auto* context = FirstOnRoots<UiContext>(*scene);
        auto* lifecycle = FirstOnRoots<SceneLifecycleController>(*scene);
        if (lifecycle && (!context || context->IsActive())) {
            lifecycle->Display();
        }
    }
}

}  // namespace

REGISTER_COMPONENT(UiContext);
REGISTER_COMPONENT(SceneLifecycleController);
REGISTER_COMPONENT(SceneFlowControllerSingletonBehaviour);
REGISTER_COMPONENT(SceneFlowChangeInitiatorBehaviour);

void UiContext::Describe(Engine::Schema<UiContext>& schema) {
    schema.Field("contextKey", &UiContext::_contextKey)
        .Field("onActivate", &UiContext::_onActivate)
        .Field("onDeactivate", &UiContext::_onDeactivate);
}

const std::string& UiContext::ParentSceneName() const {
    return Owner().GetScene()->Name();
}

void UiContext::Activate() {
    // Set before the event, so that handlers which ask IsActive get the new answer.
    _isActive = true;
    _onActivate.Invoke();
}

void UiContext::Deactivate() {
    _isActive = false;
    _onDeactivate.Invoke();
}

void SceneLifecycleController::Describe(Engine::Schema<SceneLifecycleController>& schema) {
    schema.Field("onDisplay", &SceneLifecycleController::_onDisplay)
        .Field("onDismiss", &SceneLifecycleController::_onDismiss)
        .Operation("RaiseDismissed", &SceneLifecycleController::RaiseDismissed)
        .Base<AbstractUiElementLifecycleController>();
}

void Controller::Describe(Engine::Schema<Controller>& schema) {
    schema.Field("baseScenes", &Controller::_baseScenes);
}

void Controller::InitiateSceneFlowChange(SceneNames scenesToUnload, SceneNames scenesToLoad,
                                         std::shared_ptr<ISceneTransitionController> transition, bool dismissOthers) {
    // A second request is dropped, not queued; its caller has to ask again after the change.
    if (_inTransition) {
        Engine::Log::Error("Attempted to trigger multiple simultaneous scene flow changes.");
        return;
    }
    _inTransition = true;
    _scenesBeingLoaded = std::move(scenesToLoad);
    // The cover takes a few frames to close, time enough to parse the scenes' files meanwhile.
    for (const std::string& name : _scenesBeingLoaded) {
        World::Current().ReadAhead(name);
    }
    StartRoutine(PerformSceneFlowChange(std::move(scenesToUnload), std::move(transition), dismissOthers));
}

bool Controller::SceneIsBeingLoaded(std::string_view sceneName) const {
    return Includes(_scenesBeingLoaded, sceneName);
}

Engine::Routine Controller::PerformSceneFlowChange(SceneNames scenesToUnload,
                                                   std::shared_ptr<ISceneTransitionController> transition,
                                                   bool dismissOthers) {
    // Comes before DeactivateContexts, which needs the full list of leaving scenes to tell whether
    // the front context stays. The list is this routine's own copy, so the additions do not reach
    // the caller.
    AddLoadedBaseScenes(scenesToUnload);
    DeactivateContexts(scenesToUnload);
    co_await Cover(transition, dismissOthers);
    // Optional, so that a change without a transition never marks the stage as covered, and so
    // that it can be ended before the routine is.
    std::optional<StageCover> cover;
    if (transition) {
        cover.emplace();
    }
    co_await SwapScenes(scenesToUnload);
    ActivateContexts();
    co_await Engine::NextFrame();
    if (transition) {
        co_await Engine::Seconds(transition->TransitionOutDelay());
        // The stage is told before the wipe opens, since from then on the screen can be seen and
        // pictures may no longer be spread over frames.
        cover.reset();
        transition->StartTransitionOut();
    }
    // Follows ActivateContexts, whose result decides which scenes are displayed.
    DisplayScenes();
    _scenesBeingLoaded.clear();
    // Cleared last. Until then new changes are refused, and AndroidBackButtonHandler holds back a
    // press of the back key.
    _inTransition = false;
}

// The scenes dismiss themselves and the wipe closes side by side.
Engine::Routine Controller::Cover(std::shared_ptr<ISceneTransitionController> transition, bool dismissOthers) {
    // A list leaves each Dismissal where it was built while others are added.
    std::list<Dismissal> dismissals;
    for (const Engine::Scene* scene : World::Current().Scenes()) {
        if (auto* lifecycle = FirstOnRoots<SceneLifecycleController>(*scene); lifecycle && dismissOthers) {
            dismissals.emplace_back(*lifecycle);
        }
    }
    if (transition) {
        co_await Engine::Seconds(transition->TransitionInDelay());
        // Listens before the wipe starts, so that one which closes at once does not leave the
        // routine waiting for an event already raised.
        EventAwaiter covered(transition->TransitionedIn);
        transition->StartTransitionIn();
        co_await covered.Completion();
    } else {
        co_await Engine::NextFrame();
    }
    // Each dismissed scene has to raise Dismissed, be unloaded or be switched off; until all have,
    // the change does not go on.
    while (!std::ranges::all_of(dismissals, &Dismissal::IsOver)) {
        co_await Engine::NextFrame();
    }
    co_await Engine::NextFrame();
}

Engine::Routine Controller::SwapScenes(SceneNames scenesToUnload) {
    World& world = World::Current();
    std::vector<Engine::SceneOperation> operations;
    for (const std::string& name : scenesToUnload) {
        if (world.FindScene(name)) {
            operations.push_back(world.UnloadScene(name));
        } else {
            Engine::Log::Warning(
                "SceneFlowControllerSingletonBehaviour.PerformSceneFlowChange - {} isn't loaded and thus can't be "
                "unloaded.",
                name);
        }
    }
    // A scene in both lists is to be started over. Its unloading has to finish first, or FindScene
    // below could still find the old one and skip the load. Without such a scene, unloading and
    // loading run side by side.
    if (Overlap(scenesToUnload, _scenesBeingLoaded)) {
        co_await Finish(operations);
    }
    for (const std::string& name : _scenesBeingLoaded) {
        if (world.FindScene(name)) {
            Engine::Log::Warning("{} was attempted to be loaded more than once.", name);
        } else {
            operations.push_back(world.LoadScene(name));
        }
    }
    co_await Finish(operations);
}

// A base scene replaces whichever base scenes are loaded, even if the caller did not list them.
// With A and B as bases and A loaded, loading B adds A to the unload list; loading only an overlay
// adds nothing. A name already listed is not added again, so it is not unloaded twice.
void Controller::AddLoadedBaseScenes(SceneNames& scenesToUnload) const {
    if (!Overlap(_scenesBeingLoaded, _baseScenes)) {
        return;
    }
    for (const Engine::Scene* scene : World::Current().Scenes()) {
        if (Includes(_baseScenes, scene->Name()) && !Includes(scenesToUnload, scene->Name())) {
            scenesToUnload.push_back(scene->Name());
        }
    }
}

bool Controller::IsBase(const UiContext& context) const {
    return Includes(_baseScenes, context.ParentSceneName());
}

void Controller::DeactivateContexts(const SceneNames& scenesToUnload) {
    // Scenes are also unloaded behind this controller's back.
    std::erase(_uiContexts, nullptr);
    // Kept in a reference of its own, because the next step may take the front context off the
    // list while its key is still needed.
    const Engine::Ref<UiContext> front = _uiContexts.empty() ? nullptr : _uiContexts.front();
    std::erase_if(_uiContexts, [&](auto& context) { return Includes(scenesToUnload, context->ParentSceneName()); });
    // A base scene that comes in under an overlay that stays leaves that overlay in front.
    const bool frontStays =
        front && !IsBase(*front) && !Includes(scenesToUnload, front->ParentSceneName()) &&
        std::ranges::all_of(_scenesBeingLoaded, [&](auto& name) { return Includes(_baseScenes, name); });
    // With nothing to load, the test over the loaded scenes holds too, so unloading a scene behind
    // an overlay leaves the overlay active.
    if (!front || frontStays) {
        return;
    }
    // Contexts of the leaving scenes are already off the list and get no Deactivate; this reaches
    // the remaining ones that share the front's key.
    for (const Engine::Ref<UiContext>& context : _uiContexts) {
        if (context->ContextKey() == front->ContextKey()) {
            context->Deactivate();
        }
    }
}

// Overlays lie over the base, whichever was loaded last: a game that starts over under the connection screen stays
// under it.
void Controller::ActivateContexts() {
    std::erase(_uiContexts, nullptr);
    for (const Engine::Scene* scene : World::Current().Scenes()) {
        for (const auto& root : scene->Roots()) {
            if (auto* context = root->Get<UiContext>(); context && SceneIsBeingLoaded(scene->Name())) {
                // Taken out first, so that no context is listed twice, and before the place is
                // looked up, as erasing would invalidate the iterator.
                std::erase(_uiContexts, context);
                const auto place = IsBase(*context)
                                       ? std::ranges::find_if(_uiContexts, [&](auto& other) { return IsBase(*other); })
                                       : _uiContexts.begin();
                // A base goes ahead of the older bases but behind the overlays: from overlay, old
                // base, the list becomes overlay, new base, old base. With no base listed the
                // search gives the end. A new overlay goes to the very front.
                _uiContexts.emplace(place, context);
            }
        }
    }
    if (_uiContexts.empty()) {
        return;
    }
    const std::string key = _uiContexts.front()->ContextKey();
    // Every context with the front's key is activated, including one that stayed active through
    // the change, so its onActivate can be raised again. With the keys menu, menu, game, the first
    // two are activated.
    for (const Engine::Ref<UiContext>& context : _uiContexts) {
        if (context->ContextKey() == key) {
            context->Activate();
        }
    }
}

void SceneFlowChangeInitiatorBehaviour::Describe(Engine::Schema<SceneFlowChangeInitiatorBehaviour>& schema) {
    using Self = SceneFlowChangeInitiatorBehaviour;
    schema.Field("scenesToUnload", &Self::_scenesToUnload)
        .Field("scenesToLoad", &Self::_scenesToLoad)
        .Field("transitionPosition", &Self::_transitionPosition)
        .Field("transitionMotionType", &Self::_transitionMotionType)
        .Field("dismissOthers", &Self::_dismissOthers)
        .Operation("InitiateSceneFlowChange", &Self::InitiateSceneFlowChange);
}

// Passes copies of the scene lists and a newly created transition, so the same component can start
// further changes.
void SceneFlowChangeInitiatorBehaviour::InitiateSceneFlowChange() {
    Engine::Ref(Controller::Instance())
        ->InitiateSceneFlowChange(_scenesToUnload, _scenesToLoad,
                                  SceneTransitionController::Create(_transitionPosition, _transitionMotionType),
                                  _dismissOthers);
}

}  // namespace ZorvikVune
