/*
 * Lets a graph follow the robot connection through the shared AppToyBoxSingleton. Actions do their
 * work in Execute and call EndAction, either at once or later from an event handler, in which case
 * WhenStopped removes the subscriptions. Conditions come in two kinds: some look at the first
 * connected robot each time Check is called, others subscribe while enabled and call Yield when an
 * event arrives. Results reach other tasks through graph variables or through the robot's cached
 * info, so they are written before EndAction.
 */
#include "app/shell/flow/unbackground_determiner.h"
#include "engine/graph/task.h"
#include "engine/scene/world.h"
#include "robot/connection/app_toy_box_singleton.h"
#include "robot/connection/cached_toy_info_singleton.h"
#include "robot/link/toys/toy_box.h"

// Graph tasks about which robot is chosen, connected, aimed or lost.
namespace ZorvikVune {
namespace {

using namespace Zorvik::Toys;
using Engine::Schema;
using Engine::Variable;
using Engine::World;
using ZorvikRam::Connection::AppToyBoxSingleton;
using ZorvikRam::Connection::CachedToyInfo;
using ZorvikRam::Connection::CachedToyInfoSingleton;

// Compared with the name in SceneUnloaded and looked up with FindScene, so it must be the scene's
// exact name.
constexpr std::string_view kConnectionScene = "Connection";

// Null when no robot is connected, so callers test the result before they use it.
CachedToyInfo* FirstToyInfo() {
    const ToyPtr toy = AppToyBoxSingleton::FirstToy();
    return toy ? CachedToyInfoSingleton::Instance()->GetCachedInfoForConnectedToy(*toy) : nullptr;
}

// Finds out whether the classic robot that the user picked is paired, and drops the pick if it is not.
class CheckPairedBotsActionTask final : public Engine::ActionTask {
public:
    static void Describe(Schema<CheckPairedBotsActionTask>& schema) {
        schema.Field("classicToyPaired", &CheckPairedBotsActionTask::_classicToyPaired);
    }

private:
    // Refuses to start without a pending name, since Execute would have nothing to look for among
    // the paired robots.
    std::string Initialize() override {
        return AppToyBoxSingleton::Instance()->PendingClassicToyNameConnection().empty()
                   ? "Attempting to connect to classic toy from selection list, but no pending toy name has been set."
                   : "";
    }

    void Execute() override {
        // Keeps a copy, so that the answer is compared with the pick that started this search even
        // if the pending name changes meanwhile.
        _toyName = AppToyBoxSingleton::Instance()->PendingClassicToyNameConnection();
        // Subscribes before asking, so that an answer raised during the call itself is not missed.
        ToyBox::Instance().ToysPairedReceived.Subscribe(this, &CheckPairedBotsActionTask::OnToysPaired);
        ToyBox::Instance().GetPairedClassicDevices();
    }

    void OnToysPaired(const Events::ToysPairedReceivedEventArgs& args) {
        // The names must match exactly, including upper and lower case.
        const bool paired = std::ranges::count(args.PairedToyNames, _toyName) > 0;
        _classicToyPaired.Set(paired);
        if (!paired) {
            AppToyBoxSingleton::Instance()->SetPendingClassicToyNameConnection("");
        }
        EndAction();
    }

    // Without this a later search, started by anyone, would run OnToysPaired on a task that has
    // already stopped.
    void WhenStopped() override { ToyBox::Instance().ToysPairedReceived.UnsubscribeAll(this); }

    Variable<bool> _classicToyPaired;
    std::string _toyName;
};

class SetConnectedToyNeedsToBeAimedActionTask final : public Engine::ActionTask {
public:
    static void Describe(Schema<SetConnectedToyNeedsToBeAimedActionTask>& schema) {
        schema.Field("toyNeedsToBeAimed", &SetConnectedToyNeedsToBeAimedActionTask::_toyNeedsToBeAimed);
    }

private:
    void Execute() override {
        // The field is the opposite of what is stored: toyNeedsToBeAimed true sets HasBeenAimed to
        // false, which makes ConnectedRobotHasBeenAimedConditionTask fail until the robot is
        // aimed. With no info to change, the action just ends.
        if (CachedToyInfo* info = FirstToyInfo()) {
            info->HasBeenAimed = !_toyNeedsToBeAimed;
        }
        EndAction();
    }

    bool _toyNeedsToBeAimed = false;
};

// Writes the name of the first allowed model.
class SetToyTypeActionTask final : public Engine::ActionTask {
public:
    static void Describe(Schema<SetToyTypeActionTask>& schema) {
        schema.Field("selectedToyType", &SetToyTypeActionTask::_selectedToyType);
    }

private:
    void Execute() override {
        // With no allowed model the variable keeps its old value, as front() must not be called on
        // an empty list.
        if (const auto& allowed = AppToyBoxSingleton::Instance()->AllowedToyTypes(); !allowed.empty()) {
            _selectedToyType.Set(ToString(allowed.front()));
        }
        EndAction();
    }

    Variable<std::string> _selectedToyType;
};

// Runs until a robot that was lost by accident is to be reconnected. The connection screen gets to finish first.
class WriteToyToReconnectToNameToBlackboardActionTask final : public Engine::ActionTask {
public:
    static void Describe(Schema<WriteToyToReconnectToNameToBlackboardActionTask>& schema) {
        schema.Field("appWasJustUnbackgroundedDeterminer", &Self::_appWasJustUnbackgroundedDeterminer)
            .Field("toyToReconnectToName", &Self::_toyToReconnectToName);
    }

private:
    using Self = WriteToyToReconnectToNameToBlackboardActionTask;

    void Execute() override {
        AppToyBoxSingleton::Instance()->ToyPutAway.Subscribe(this, &Self::OnToyPutAway);
        World::Current().SceneUnloaded.Subscribe(this, &Self::OnSceneUnloaded);
    }

    // A robot put away on purpose is ignored, unless the app has just come back to the foreground;
    // then the loss counts like an accident.
    void OnToyPutAway(const Events::ToyPutAwayEventArgs& args) {
        if (!args.Accidental && !_appWasJustUnbackgroundedDeterminer->AppWasJustUnbackgrounded()) {
            return;
        }
        // The name is stored even while the connection screen is open and the task goes on
        // running, so that it is ready if OnSceneUnloaded ends the task later.
        _toyToReconnectToName.Set(args.Toy->Name());
        if (!World::Current().FindScene(kConnectionScene)) {
            EndAction();
        }
    }

    void OnSceneUnloaded(const std::string& name) {
        // If a robot was connected by the time the connection screen closed, there is nothing to
        // reconnect and the task keeps listening for the next loss.
        if (name == kConnectionScene && !AppToyBoxSingleton::FirstToy()) {
            Engine::Log::Warning(
                "Initiating auto reconnection because no toys were connected when the connection scene was unloaded.");
            EndAction();
        }
    }

    void WhenStopped() override {
        // The manager may be gone by the time the task stops, so it is tested here, although
        // Execute relies on it being there.
        if (const auto manager = AppToyBoxSingleton::Instance()) {
            manager->ToyPutAway.UnsubscribeAll(this);
        }
        World::Current().SceneUnloaded.UnsubscribeAll(this);
    }

    Engine::Ref<ApplicationWasJustUnbackgroundedDeterminerBehaviour> _appWasJustUnbackgroundedDeterminer;
    Variable<std::string> _toyToReconnectToName;
};

class IsRobotConnectedConditionTask final : public Engine::ConditionTask {
    bool Check() override { return AppToyBoxSingleton::FirstToy() != nullptr; }
};

class IsSpecificRobotTypeConnectedConditionTask final : public Engine::ConditionTask {
public:
    static void Describe(Schema<IsSpecificRobotTypeConnectedConditionTask>& schema) {
        schema.Field("toyType", &IsSpecificRobotTypeConnectedConditionTask::_toyType);
    }

private:
    bool Check() override {
        // Holds the robot in a local pointer, so that the test for null and the reading of its
        // type concern the same robot.
        const ToyPtr toy = AppToyBoxSingleton::FirstToy();
        return toy && toy->ToyType() == _toyType;
    }

    ToyTypes _toyType = ToyTypes::Invalid;
};

class ConnectedRobotHasBeenAimedConditionTask final : public Engine::ConditionTask {
    bool Check() override {
        // Having no robot, or no info about it, counts as not aimed.
        const CachedToyInfo* info = FirstToyInfo();
        return info && info->HasBeenAimed;
    }
};

// Holds once each time the connection manager raises the event.
template <auto kEvent>
class ManagerEventConditionTask : public Engine::ConditionTask {
    void WhenEnabled() override {
        (*AppToyBoxSingleton::Instance().*kEvent).Subscribe(this, [this] { Yield(); });
    }

    void WhenDisabled() override {
        if (const auto manager = AppToyBoxSingleton::Instance()) {
            (*manager.*kEvent).UnsubscribeAll(this);
        }
    }
};

class DidRobotConnectConditionTask final : public ManagerEventConditionTask<&AppToyBoxSingleton::ToyReady> {};
// Any robot put away counts here, whether by accident or on purpose, unlike in the reconnection
// task above.
class DidRobotDisconnectConditionTask final : public ManagerEventConditionTask<&AppToyBoxSingleton::ToyPutAway> {};

}  // namespace

// ManagerEventConditionTask is not registered, only the two classes made from it.
REGISTER_TASK(CheckPairedBotsActionTask);
REGISTER_TASK(SetConnectedToyNeedsToBeAimedActionTask);
REGISTER_TASK(SetToyTypeActionTask);
REGISTER_TASK(WriteToyToReconnectToNameToBlackboardActionTask);
REGISTER_TASK(IsRobotConnectedConditionTask);
REGISTER_TASK(IsSpecificRobotTypeConnectedConditionTask);
REGISTER_TASK(ConnectedRobotHasBeenAimedConditionTask);
REGISTER_TASK(DidRobotConnectConditionTask);
REGISTER_TASK(DidRobotDisconnectConditionTask);

}  // namespace ZorvikVune
