// Components by which data reacts to an object's life, to presses and to what happens to the app.

#include "app/shell/flow/ui_flow.h"
#include "engine/device/preferences.h"
#include "engine/device/storage.h"
#include "engine/scene/world.h"
#include "engine/ui/pointer.h"

namespace ZorvikVune {
namespace {

using Engine::Component;
using Engine::Schema;
using Engine::WiredEvent;

// Gives data an operation that ends the app, for instance from a button. It asks the current world
// to quit and does no saving of its own.
class ApplicationQuitter final : public Component {
public:
    static void Describe(Schema<ApplicationQuitter>& schema) { schema.Operation("Quit", &ApplicationQuitter::Quit); }

    void Quit() { Engine::World::Current().RequestQuit(); }
};

// Lets data tell the user, on the phone, that nothing more can be stored until there is room. Without it scores and
// settings would be lost unseen.
class InvokeEventOnStorageFull final : public Component {
public:
    static void Describe(Schema<InvokeEventOnStorageFull>& schema) {
        schema.Field("storageFull", &InvokeEventOnStorageFull::_storageFull);
    }

private:
    // By then the dialogs that data wires to are there; the storage may have been found full before.
    void FirstFrame() override {
        auto& storage = Engine::Use<Engine::Storage>();
        // Subscribing covers a storage that fills up later, and the test below covers one that was
        // full before this frame. Each further raise of Full invokes the event again.
        storage.Full.Subscribe(this, [this] { _storageFull.Invoke(); });
        if (storage.WasFull()) {
            _storageFull.Invoke();
        }
    }

    WiredEvent<> _storageFull;
};

// Lets data tell the user, once a run, that the stored scores and settings were found damaged at the start, so that
// a first run or lost scores do not come without a word.
class InvokeEventOnDamagedPreferences final : public Component {
public:
    static void Describe(Schema<InvokeEventOnDamagedPreferences>& schema) {
        schema.Field("damaged", &InvokeEventOnDamagedPreferences::_damaged);
    }

private:
    void FirstFrame() override {
        // The order of the two tests matters: the exchange marks the user as told only if damage
        // was found. It returns the old value, so the first call gets false and invokes the event,
        // and later ones get true and do nothing.
        if (Engine::Use<Engine::Preferences>().FoundDamaged() && !std::exchange(_told, true)) {
            _damaged.Invoke();
        }
    }

    // The core object lasts the run.
    bool _told = false;
    WiredEvent<> _damaged;
};

// Lets data destroy one chosen object, which need not be the one this component is on.
class SceneObjectDestroyer final : public Component {
public:
    static void Describe(Schema<SceneObjectDestroyer>& schema) {
        schema.Field("objectToDestroy", &SceneObjectDestroyer::_objectToDestroy)
            .Operation("DestroySceneObject", &SceneObjectDestroyer::DestroySceneObject);
    }

    void DestroySceneObject() {
        // A reference that was left empty in data makes the operation do nothing.
        if (_objectToDestroy) {
            _objectToDestroy->Destroy();
        }
    }

private:
    Engine::Ref<Engine::Object> _objectToDestroy;
};

// Passes the creation and the destruction of its object on to data. Unlike the enable and disable
// events of the next class, these do not come again when the object is switched off and on.
class InvokeEventsOnAwakeAndDestroyBehaviour final : public Component {
public:
    static void Describe(Schema<InvokeEventsOnAwakeAndDestroyBehaviour>& schema) {
        schema.Field("onAwakeEvent", &InvokeEventsOnAwakeAndDestroyBehaviour::_onAwakeEvent)
            .Field("onDestroyEvent", &InvokeEventsOnAwakeAndDestroyBehaviour::_onDestroyEvent);
    }

private:
    void WhenCreated() override { _onAwakeEvent.Invoke(); }
    // This runs during teardown, so what data wires here should not count on other objects of the
    // same scene still being there.
    void WhenDestroyed() override { _onDestroyEvent.Invoke(); }

    WiredEvent<> _onAwakeEvent;
    WiredEvent<> _onDestroyEvent;
};

// Passes each enabling and disabling on to data, so both events can come many times in the life of
// one object.
class InvokeEventsOnEnableAndDisableBehaviour final : public Component {
public:
    static void Describe(Schema<InvokeEventsOnEnableAndDisableBehaviour>& schema) {
        schema.Field("onEnableEvent", &InvokeEventsOnEnableAndDisableBehaviour::_onEnableEvent)
            .Field("onDisableEvent", &InvokeEventsOnEnableAndDisableBehaviour::_onDisableEvent);
    }

private:
    void WhenEnabled() override { _onEnableEvent.Invoke(); }
    void WhenDisabled() override { _onDisableEvent.Invoke(); }

    WiredEvent<> _onEnableEvent;
    WiredEvent<> _onDisableEvent;
};

// Tells data when a scene of a given name has been loaded. It raises the event at every load of
// that scene, not just the first.
class InvokeEventOnSceneLoadedBehaviour final : public Component {
public:
    static void Describe(Schema<InvokeEventOnSceneLoadedBehaviour>& schema) {
        schema.Field("targetSceneName", &InvokeEventOnSceneLoadedBehaviour::_targetSceneName)
            .Field("eventToInvoke", &InvokeEventOnSceneLoadedBehaviour::_eventToInvoke);
    }

private:
    void WhenCreated() override {
        // Only loads after this component's creation are heard. A scene that was there before does
        // not raise the event, so the component has to exist before its target scene is loaded.
        Engine::World::Current().SceneLoaded.Subscribe(this, [this](Engine::Scene& scene) {
            // The names must be equal in full, including case. With no name set in data, only a
            // scene with an empty name would match.
            if (scene.Name() == _targetSceneName) {
                _eventToInvoke.Invoke();
            }
        });
    }

    std::string _targetSceneName;
    WiredEvent<> _eventToInvoke;
};

// Tells data that the app has come back to the front.
class InvokeEventOnUnbackground final : public Component {
public:
    static void Describe(Schema<InvokeEventOnUnbackground>& schema) {
        schema.Field("onUnbackground", &InvokeEventOnUnbackground::_onUnbackground);
    }

private:
    void WhenBackgroundChanged(bool inBackground) override {
        // The engine reports both directions through this one method; going to the background is
        // ignored.
        if (!inBackground) {
            _onUnbackground.Invoke();
        }
    }

    WiredEvent<> _onUnbackground;
};

// Passes the raw press and release on to data, however long the press is. Where the length
// matters, the next class tells short from long.
class InvokeEventsOnPointerDownAndUp final : public Component, public Engine::IPressHandler {
public:
    static void Describe(Schema<InvokeEventsOnPointerDownAndUp>& schema) {
        schema.Field("onPointerDown", &InvokeEventsOnPointerDownAndUp::_onPointerDown)
            .Field("onPointerUp", &InvokeEventsOnPointerDownAndUp::_onPointerUp);
    }

private:
    void WhenPointerDown(const Engine::PointerEvent&) override { _onPointerDown.Invoke(); }
    void WhenPointerUp(const Engine::PointerEvent&) override { _onPointerUp.Invoke(); }

    WiredEvent<> _onPointerDown;
    WiredEvent<> _onPointerUp;
};

// Each press raises one of the two events: the long one while it is still held, the short one on release.
class InvokeEventsOnShortPressOrLongPress final : public Component, public Engine::IPressHandler {
public:
    static void Describe(Schema<InvokeEventsOnShortPressOrLongPress>& schema) {
        schema.Field("shortPressMaxDuration", &InvokeEventsOnShortPressOrLongPress::_shortPressMaxDuration)
            .Field("onShortPress", &InvokeEventsOnShortPressOrLongPress::_onShortPress)
            .Field("onLongPress", &InvokeEventsOnShortPressOrLongPress::_onLongPress);
    }

private:
    void WhenPointerDown(const Engine::PointerEvent&) override {
        // Each press starts its own count. The time is reset here and not on release, because
        // WhenPointerUp still needs it.
        _isPressed = true;
        _elapsedPressTime = 0;
    }

    void EachFrame() override {
        if (!_isPressed) {
            return;
        }
        // With a limit of 0.5 and frames of 0.2 seconds the time goes 0.2, 0.4, 0.6, and the long
        // press is raised on the third frame. It comes at the first frame past the limit, not
        // exactly at it.
        _elapsedPressTime += Engine::Time::Delta();
        if (_elapsedPressTime > _shortPressMaxDuration) {
            // Ends the count before the event is raised, so a press that is still held does not
            // raise the long event again on the next frame.
            _isPressed = false;
            _onLongPress.Invoke();
        }
    }

    void WhenPointerUp(const Engine::PointerEvent&) override {
        _isPressed = false;
        // After a long press the time stays above the limit, 0.6 against 0.5 in the example, so
        // the release raises nothing. The two comparisons are exact opposites; changing only one
        // would let a press raise both events or neither.
        if (_elapsedPressTime <= _shortPressMaxDuration) {
            _onShortPress.Invoke();
        }
    }

    // In seconds. At the default of 0, a press that is held into a frame with any time elapsed
    // already counts as long.
    float _shortPressMaxDuration = 0;
    WiredEvent<> _onShortPress;
    WiredEvent<> _onLongPress;
    bool _isPressed = false;
    float _elapsedPressTime = 0;
};

// Tells data that a UI flow has begun to go away, so that things outside the flow can react to it.
class InvokeEventOnUiFlowDismissing final : public Component {
public:
    static void Describe(Schema<InvokeEventOnUiFlowDismissing>& schema) {
        schema.Field("uiFlowBehaviour", &InvokeEventOnUiFlowDismissing::_uiFlowBehaviour)
            .Field("onUiFlowDismissing", &InvokeEventOnUiFlowDismissing::_onUiFlowDismissing);
    }

private:
    void WhenCreated() override {
        // The flow is optional: with none set the component stays idle and its event never comes.
        if (_uiFlowBehaviour) {
            _uiFlowBehaviour->Dismissing.Subscribe(this, [this] { _onUiFlowDismissing.Invoke(); });
        }
    }

    Engine::Ref<AbstractUiFlowBehaviour> _uiFlowBehaviour;
    WiredEvent<> _onUiFlowDismissing;
};

}  // namespace

// Data can only create components that are registered, so a new class in this group needs its own
// line here.
REGISTER_COMPONENT(ApplicationQuitter);
REGISTER_COMPONENT(InvokeEventOnStorageFull);
REGISTER_COMPONENT(InvokeEventOnDamagedPreferences);
REGISTER_COMPONENT(SceneObjectDestroyer);
REGISTER_COMPONENT(InvokeEventsOnAwakeAndDestroyBehaviour);
REGISTER_COMPONENT(InvokeEventsOnEnableAndDisableBehaviour);
REGISTER_COMPONENT(InvokeEventOnSceneLoadedBehaviour);
REGISTER_COMPONENT(InvokeEventOnUnbackground);
REGISTER_COMPONENT(InvokeEventsOnPointerDownAndUp);
REGISTER_COMPONENT(InvokeEventsOnShortPressOrLongPress);
REGISTER_COMPONENT(InvokeEventOnUiFlowDismissing);

}  // namespace ZorvikVune
