#include "app/robot/battery/critical_battery_listener.h"

#include "app/shell/flow/scene_flow_controller.h"
#include "robot/commands/v1/async.h"
#include "robot/commands/v1/core.h"
#include "robot/commands/v2/power.h"
#include "robot/connection/app_toy_box_singleton.h"

namespace ZorvikVune::RamExtensions {
namespace {

using namespace Zorvik::Commands;
using Zorvik::Toys::IToy;

constexpr char kConnectionScene[] = "Connection";

// Replies and notices name their one state differently.
template <class Args>
auto StateOf(const Args& args) {
    if constexpr (requires { args.State; }) {
        return args.State;
    } else {
        return args.PowerState;
    }
}

template <class State>
bool IsCritical(State state) {
    return state == State::Critical;
}

// The small robot has the second of these too, but only the first tells of charging.
void AskForBatteryState(IToy& toy) {
    if (auto* vune = toy.As<Power::IGetBatteryStateCommand>()) {
        vune->GetBatteryState();
    } else if (auto* matrix = toy.As<Power::IGetBatteryVoltageStateCommand>()) {
        matrix->GetBatteryVoltageState();
    } else if (auto* firstGeneration = toy.As<Core::IGetPowerStateCommand>()) {
        firstGeneration->GetPowerState();
    }
}

}  // namespace

REGISTER_COMPONENT(CriticalBatteryListener);

void CriticalBatteryListener::Describe(Engine::Schema<CriticalBatteryListener>& schema) {
    schema.Base<ToyCommandBase>()
        .Field("batteryStateCheckRate", &CriticalBatteryListener::_batteryStateCheckRate)
        .Field("batteryStateCritical", &CriticalBatteryListener::_batteryStateCritical)
        .Operation("StartPollingForBatteryState", &CriticalBatteryListener::StartPollingForBatteryState)
        .Operation("StopPollingForBatteryState", &CriticalBatteryListener::StopPollingForBatteryState);
}

void CriticalBatteryListener::StartPollingForBatteryState() {
    StopPollingForBatteryState();
    ListenTo(ActiveToy());
    _polling = StartRoutine(Poll());
}

void CriticalBatteryListener::StopPollingForBatteryState() {
    _polling.Stop();
    ListenTo(nullptr);
}

// A robot that has just connected is asked at once: a battery that is already critical sends no notice of a change,
// and waiting for the next poll would let the robot be announced as ready, or an update begin that it cannot finish.
void CriticalBatteryListener::ActiveToyChanged(IToy*, IToy* current) {
    ListenTo(_polling.IsRunning() ? current : nullptr);
    if (_polling.IsRunning() && current) {
        AskForBatteryState(*current);
    }
}

template <class Reply, class Notice, class Handler>
void CriticalBatteryListener::Listen(Reply& reply, Notice& notice, Handler handler) {
    const auto withState = [handler](IToy& sender, const auto& args) { handler(sender, StateOf(args)); };
    reply.Subscribe(&*_listening, withState);
    notice.Subscribe(&*_listening, withState);
}

void CriticalBatteryListener::ListenTo(IToy* toy) {
    _listening.emplace();
    if (!toy) {
        return;
    }
    const auto watch = [this](IToy& sender, auto state) {
        if (IsCritical(state)) {
            OnCriticalStateDetected(sender);
        }
    };
    if (auto* vune = toy->As<Power::IGetBatteryStateResponse>()) {
        Listen(vune->GetBatteryStateResponseHandler,
               toy->As<Power::IBatteryStateChangedNotify>()->BatteryStateChangedNotifyHandler,
               [this, watch]<class State>(IToy& sender, State state) {
                   watch(sender, state);
                   _isVuneAndChargingOrCharged = state == State::Charged || state == State::Charging;
               });
        toy->As<Power::IEnableBatteryStateChangedNotifyCommand>()->EnableBatteryStateChangedNotify(true);
    } else if (auto* matrix = toy->As<Power::IGetBatteryVoltageStateResponse>()) {
        Listen(matrix->GetBatteryVoltageStateResponseHandler,
               toy->As<Power::IBatteryVoltageStateChangeNotify>()->BatteryVoltageStateChangeNotifyHandler, watch);
        toy->As<Power::IEnableBatteryVoltageStateChangeNotifyCommand>()->EnableBatteryVoltageStateChangeNotify(true);
    } else if (auto* firstGeneration = toy->As<Core::IGetPowerStateResponse>()) {
        Listen(firstGeneration->GetPowerStateResponseHandler,
               toy->As<Async::IBatteryStateChangedNotify>()->BatteryStateChangedNotifyHandler, watch);
        toy->As<Core::IEnableBatteryStateChangedNotifyCommand>()->EnableBatteryStateChangedNotify(true);
    }
}

Engine::Routine CriticalBatteryListener::Poll() {
    for (;;) {
        if (IToy* toy = ActiveToy()) {
            AskForBatteryState(*toy);
        }
        co_await Engine::Seconds(_batteryStateCheckRate);
    }
}

void CriticalBatteryListener::OnCriticalStateDetected(IToy& toy) {
    using namespace ZorvikRam::Connection;
    AppToyBoxSingleton::Instance()->PutAway(toy.shared_from_this(), SleepOnDisconnectBehaviour::DontSleep);
    _batteryStateCritical.Invoke();
    StartRoutine(OpenConnectionScreen());
}

// It waits its turn: a refused change would leave the user on a screen with no robot.
Engine::Routine CriticalBatteryListener::OpenConnectionScreen() {
    const Engine::Ref flow = SceneFlowControllerSingletonBehaviour::Instance();
    while (flow && flow->InTransition()) {
        co_await Engine::NextFrame();
    }
    if (flow && !Engine::World::Current().FindScene(kConnectionScene)) {
        const auto wipe = SceneTransitionController::Create(TransitionPosition::TopLeft, TransitionMotionType::Expand);
        flow->InitiateSceneFlowChange({}, SceneNames(1, kConnectionScene), wipe, true);
    }
}

}  // namespace ZorvikVune::RamExtensions
