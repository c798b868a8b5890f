/*
 * Takes a group of robots through firmware validation, update and reconnection. CheckToys
 * validates them one after another, and ApplyNextUpdate then stages an outdated one each time the
 * queue has cleaned up. When none is left, the whole list goes to the reconnection helper, whose
 * events finish the flow. SetUpdateState guards the shared list, routine and subscriptions:
 * entering a state that is not a running one clears them all.
 */
#include "app/robot/firmware/firmware_flow_controller.h"

#include "app/robot/firmware/firmware_update_queue.h"
#include "engine/scene/world.h"
#include "robot/connection/app_toy_box_singleton.h"
#include "robot/connection/cached_toy_info_singleton.h"
#include "robot/link/toys/toy_box.h"

namespace ZorvikVune::Firmware {

namespace Log = Engine::Log;
using namespace Zorvik::Toys;
using namespace ZorvikRam::Connection;
using State = FirmwareUpdateFlow;

REGISTER_COMPONENT(FirmwareFlowController);

void FirmwareFlowController::Describe(Engine::Schema<FirmwareFlowController>& schema) {
    schema.Field("reconnectToys", &FirmwareFlowController::_reconnectToys)
        .Field("onConnectionFailed", &FirmwareFlowController::_onConnectionFailed)
        .Operation("StartFirmwareValidationFlow", &FirmwareFlowController::StartFirmwareValidationFlow)
        .Operation("ClearUpdateState", &FirmwareFlowController::ClearUpdateState)
        .Operation("CancelUpdate", &FirmwareFlowController::CancelUpdate);
}

void FirmwareFlowController::StartFirmwareValidationFlow() {
    // A second start would add the same robots to the list again.
    if (IsRunning()) {
        return;
    }
    SetUpdateState(State::ValidatingFirmware);
    const auto& connected = AppToyBoxSingleton::Instance()->Toys();
    for (const ToyPtr& toy : ToyBox::Instance().Toys()) {
        // A robot with a corrupt main application is taken even if the app's manager does not list
        // it as connected. Any other must be in the manager's list.
        if (toy->State() == ToyStates::MainAppCorrupt || std::ranges::count(connected, toy) > 0) {
            _toyUpdateList.push_back(std::make_shared<ToyFirmwareUpdateInfo>(toy));
        }
    }
    if (!_toyUpdateList.empty()) {
        _checking = StartRoutine(CheckToys());
    }
}

void FirmwareFlowController::CancelUpdate() {
    const auto isClassic = [](const UpdateInfoPtr& info) { return info->Toy->ToyType() == ToyTypes::Zorvik; };
    // The request reaches the queue only during the update stage and with a classic robot in the
    // list. The state is left alone here.
    if (_updateState == State::UpdatingFirmware && std::ranges::any_of(_toyUpdateList, isClassic)) {
        Engine::Use<FirmwareUpdateQueue>().CancelToyUpdate();
    }
}

void FirmwareFlowController::WhenEnabled() {
    Engine::Tracked* owner = &_whileEnabled.emplace();
    _firmwareValidator.ValidationCompleted.Subscribe(owner, [this](bool valid) { HandleValidationCompleted(valid); });
    _firmwareValidator.ValidationFailure.Subscribe(owner, [this] { HandleValidationFailure(); });
    // The handler needs _toyBeingValidated, so the version must be reported before
    // ValidationCompleted clears it.
    _firmwareValidator.FirmwareVersionReported.Subscribe(
        owner, [this](const std::string& text) { ReportVersion(*_toyBeingValidated, text); });
    AppToyBoxSingleton::Instance()->ToyPutAway.Subscribe(owner, [this](const auto& args) { HandleToyPutAway(args); });
    _reconnectToys->ReconnectionSucceeded.Subscribe(owner, [this] { SetUpdateState(State::Finished); });
    _reconnectToys->ReconnectionFailed.Subscribe(owner, [this] { SetUpdateState(State::ConnectionFailed); });
}

void FirmwareFlowController::WhenDisabled() {
    // The listeners go first, so that nothing raised while the state is being cleared can call
    // back into this object.
    _whileEnabled.reset();
    ClearUpdateState();
}

bool FirmwareFlowController::IsRunning() const {
    return _updateState == State::ValidatingFirmware || _updateState == State::UpdatingFirmware ||
           _updateState == State::Reconnecting;
}

void FirmwareFlowController::SetUpdateState(State state) {
    // The new state is stored before anything else happens, so a nested call sees it. Entering the
    // same state again does nothing, which keeps the cleanup and the failure events to one run per
    // entry.
    if (std::exchange(_updateState, state) == state) {
        return;
    }
    Log::Info("Firmware Update entered state {}", Engine::EnumName(state));
    if (!IsRunning()) {
        _checking.Stop();
        _whileRunning.reset();
        _toyUpdateList.clear();
        _toyBeingValidated.reset();
        _firmwareValidator.CancelValidation();
        Engine::Use<FirmwareUpdateQueue>().Unstage();
        if (_reconnectToys) {
            _reconnectToys->ClearReconnectionQueue();
        }
    }
    // The failure is raised after the cleanup, so a listener can start a new flow at once with an
    // empty list.
    if (state == State::ConnectionFailed) {
        ConnectionFailed.Raise();
        _onConnectionFailed.Invoke();
    }
}

Engine::Routine FirmwareFlowController::CheckToys() {
    // The list is walked from its end: a size of 2 visits 1 and then 0. Testing before the
    // decrement takes effect keeps the unsigned index from being used after it wraps.
    for (size_t index = _toyUpdateList.size(); index-- > 0;) {
        // The robot is noted before validation starts. Were it noted afterwards, a result given
        // within the call would be overwritten and the wait below would not end.
        _toyBeingValidated = _toyUpdateList[index]->Toy;
        _firmwareValidator.ValidateToyFirmware(_toyUpdateList[index]);
        // HandleValidationCompleted ends the wait by clearing the pointer. A failure stops this
        // routine instead, through SetUpdateState.
        co_await Engine::Until([this] { return !_toyBeingValidated; });
    }
    SetUpdateState(State::UpdatingFirmware);
    ListenToQueue();
    ApplyNextUpdate();
}

// Not sooner, as the queue may still be busy for a flow that was left.
void FirmwareFlowController::ListenToQueue() {
    Engine::Tracked* owner = &_whileRunning.emplace();
    auto& queue = Engine::Use<FirmwareUpdateQueue>();
    queue.FirmwareUpdateStarted.Subscribe(owner, [this](const auto& args) { FirmwareUpdateStarted.Raise(args); });
    queue.ProgressReported.Subscribe(owner, [this](const auto& args) { FirmwareUpdateProgress.Raise(args); });
    queue.FirmwareUpdateSucceeded.Subscribe(owner, [this](const auto& args) { HandleUpdateSucceeded(args); });
    queue.FirmwareUpdateFailed.Subscribe(owner, [this](const auto& args) { HandleUpdateFailed(args); });
    // The cleanup, not the success, brings on the next robot, so the queue is done with one before
    // another is staged.
    queue.FirmwareUpdateCleanedUp.Subscribe(owner, [this] { ApplyNextUpdate(); });
}

void FirmwareFlowController::ApplyNextUpdate() {
    // If A is current and B is outdated, B is staged now. After its cleanup the search runs again,
    // so B must no longer need an update by then, or it would be staged once more.
    const auto outdated = std::ranges::find(_toyUpdateList, true, &ToyFirmwareUpdateInfo::UpdateNeeded);
    if (outdated != _toyUpdateList.end()) {
        Engine::Use<FirmwareUpdateQueue>().StageToyForUpdate(*outdated);
        return;
    }
    // The state changes before the queueing, so that a result raised within that call still moves
    // on from Reconnecting.
    SetUpdateState(State::Reconnecting);
    _reconnectToys->QueueReconnection(_toyUpdateList);
}

void FirmwareFlowController::ReportVersion(const IToy& toy, const std::string& text) {
    CachedToyInfoSingleton::Instance()->SetFirmwareVersion(toy, text);
    FirmwareVersionReported.Raise(text);
}

void FirmwareFlowController::HandleValidationCompleted(bool valid) {
    // An invalid result is no failure of the flow: the routine goes on either way, and
    // UpdateNeeded later decides who is updated.
    _toyBeingValidated.reset();
    if (valid) {
        RobotPassedFirmwareValidation.Raise();
    }
}

void FirmwareFlowController::HandleValidationFailure() {
    Log::Info(
        "Setting FirmwareUpdateFlow.ConnectionFailed state and disconnecting toy being validated due to firmware "
        "validation failure.");
    // The robot is put away first because entering ConnectionFailed drops the pointer to it.
    AppToyBoxSingleton::Instance()->PutAway(_toyBeingValidated, SleepOnDisconnectBehaviour::SoftSleep);
    SetUpdateState(State::ConnectionFailed);
}

void FirmwareFlowController::HandleUpdateSucceeded(const FirmwareUpdateSucceededEventArgs& args) {
    FirmwareUpdateSucceeded.Raise(args);
    const IToy& toy = *args.UpdateInfo->Toy;
    // The version is not read back from the robot; the text of the version deployed for its type
    // is recorded instead.
    ReportVersion(toy, DeployedVersionText(toy.ToyType()));
}

void FirmwareFlowController::HandleUpdateFailed(const FirmwareUpdateFailedEventArgs& args) {
    // The flow is cleaned up first, so ConnectionFailed is raised before FirmwareUpdateFailed.
    SetUpdateState(State::ConnectionFailed);
    FirmwareUpdateFailed.Raise(args);
}

// While updating, the queue puts the robots away itself.
void FirmwareFlowController::HandleToyPutAway(const Events::ToyPutAwayEventArgs& args) {
    // The robots are matched by name, not by pointer. Once the flow has ended the list is empty,
    // so later departures match nothing.
    const bool isOfFlow = std::ranges::count(_toyUpdateList, args.Toy->Name(), &ToyFirmwareUpdateInfo::ToyName) > 0;
    if (isOfFlow && _updateState != State::UpdatingFirmware) {
        SetUpdateState(State::ConnectionFailed);
    }
}

}  // namespace ZorvikVune::Firmware
