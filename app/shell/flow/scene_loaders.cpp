#include "app/shell/utilities/game_utils.h"
#include "engine/device/input.h"
#include "engine/scene/message.h"
#include "engine/scene/world.h"

// Components that replace all loaded scenes with one, past the scene flow controller.
namespace ZorvikVune {
namespace {

using Engine::Schema;

Engine::SceneOperation ReplaceScenesWith(const std::string& name) {
    return Engine::World::Current().LoadScene(name, Engine::LoadMode::Single);
}

// Loads once, and says when that begins and ends. To say the latter it has to be on an object that outlives the load.
class LoadAsync final : public Engine::Component {
public:
    static void Describe(Schema<LoadAsync>& schema) {
        schema.Field("levelToLoad", &LoadAsync::_levelToLoad)
            .Field("eventReceiver", &LoadAsync::_eventReceiver)
            .Field("loadStartedEvent", &LoadAsync::_loadStartedEvent)
            .Field("loadEndedEvent", &LoadAsync::_loadEndedEvent)
            .Field("loadOnStart", &LoadAsync::_loadOnStart)
            .Operation("LoadLevel", &LoadAsync::LoadLevel);
    }

    void LoadLevel() {
        if (!std::exchange(_startedLoading, true)) {
            StartRoutine(Load());
        }
    }

private:
    void FirstFrame() override {
        if (_loadOnStart) {
            LoadLevel();
        }
    }

    Engine::Routine Load() {
        const Engine::SceneOperation operation = ReplaceScenesWith(_levelToLoad);
        Tell(_loadStartedEvent, operation);
        co_await Engine::Until([&] { return operation.IsDone(); });
        Tell(_loadEndedEvent, {});
    }

    void Tell(std::string_view message, const Engine::Value& argument) const {
        if (_eventReceiver) {
            _eventReceiver->Broadcast(message, argument);
        } else {
            GameUtils::Broadcast(message, argument);
        }
    }

    std::string _levelToLoad;
    Engine::Ref<Engine::Object> _eventReceiver;
    Engine::Message<> _loadStartedEvent = "OnLoadingBegin";
    Engine::Message<> _loadEndedEvent = "OnLoadingComplete";
    bool _loadOnStart = true;
    bool _startedLoading = false;
};

// Goes away, with a message to all, when a LoadAsync has finished.
class DismissNodeOnLoad final : public Engine::Component {
public:
    static void Describe(Schema<DismissNodeOnLoad>& schema) {
        schema.Field("messageToRaise", &DismissNodeOnLoad::_messageToRaise)
            .Operation("OnLoadingComplete", &DismissNodeOnLoad::OnLoadingComplete);
    }

    void OnLoadingComplete() {
        if (_messageToRaise) {
            GameUtils::Broadcast(_messageToRaise);
        }
        Owner().Destroy();
    }

private:
    Engine::Message<> _messageToRaise;
};

class LoadLevel final : public Engine::Component {
public:
    static void Describe(Schema<LoadLevel>& schema) {
        schema.Field("levelToLoad", &LoadLevel::_levelToLoad)
            .Field("loadOnStart", &LoadLevel::_loadOnStart)
            .Operation("Load", &LoadLevel::Load);
    }

    void Load() {
        Engine::Log::Info("loading {}", _levelToLoad);
        ReplaceScenesWith(_levelToLoad);
    }

private:
    void FirstFrame() override {
        if (_loadOnStart) {
            Load();
        }
    }

    std::string _levelToLoad;
    bool _loadOnStart = true;
};

// Loads when the key is released.
class LoadSceneOnKeyPress final : public Engine::Component {
public:
    static void Describe(Schema<LoadSceneOnKeyPress>& schema) {
        schema.Field("sceneName", &LoadSceneOnKeyPress::_sceneName).Field("keyPress", &LoadSceneOnKeyPress::_keyPress);
    }

private:
    void EachFrame() override {
        if (Engine::Use<Engine::Input>().WasReleased(_keyPress)) {
            ReplaceScenesWith(_sceneName);
        }
    }

    std::string _sceneName;
    Engine::Key _keyPress = Engine::Key::Space;
};

class ConnectToZorvikButton final : public Engine::Component {
public:
    static void Describe(Schema<ConnectToZorvikButton>& schema) {
        schema.Operation("OnClick", &ConnectToZorvikButton::OnClick);
    }

    static bool RequiresZorvikSelector() { return true; }

    void OnClick() { ReplaceScenesWith("ZorvikConnectionScene"); }
};

}  // namespace

REGISTER_COMPONENT(LoadAsync);
REGISTER_COMPONENT(DismissNodeOnLoad);
REGISTER_COMPONENT(LoadLevel);
REGISTER_COMPONENT(LoadSceneOnKeyPress);
REGISTER_COMPONENT(ConnectToZorvikButton);

}  // namespace ZorvikVune
