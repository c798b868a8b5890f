/*
 * Searches for one robot by its name and ends the attempt as either a reconnection or a failure.
 * ReconnectToToy hands this object to the manager as its strategy, and IsToyConnectionAllowed then
 * admits the named robot alone. The manager's events and the expired countdown meet in EndAttempt,
 * which starts firmware validation or passes a failure to HandleValidated. A valid robot may still
 * have to wait for its matrix animations to be uploaded before ReportReconnected announces it. The
 * pending name shows that an attempt still awaits the manager, so taking it makes later manager
 * events harmless.
 */
#include "app/robot/connection/reconnect_to_toy_by_name.h"

#include "robot/connection/app_toy_box_singleton.h"
#include "robot/connection/cached_toy_info_singleton.h"
#include "robot/link/bluetooth_status_provider.h"
#include "robot/link/utilities/zorvik_utilities.h"

namespace _Vune::Scripts::Connection {

using namespace Zorvik::Toys;
using namespace ZorvikRam::Connection;
using Reconnect = ReconnectToToyByNameBehaviour;

REGISTER_COMPONENT(ReconnectToToyByNameBehaviour);

void Reconnect::Describe(Engine::Schema<Reconnect>& schema) {
    schema.Base<AbstractToyConnectionStrategy>()
        .Field("androidReconnectionWindow", &Reconnect::_androidReconnectionWindow)
        .Field("androidClassicReconnectionWindow", &Reconnect::_androidClassicReconnectionWindow)
        .Field("failedToReconnectEvent", &Reconnect::_failedToReconnectEvent)
        .Field("reconnectedEvent", &Reconnect::_reconnectedEvent)
        .Field("matrixAnimationManager", &Reconnect::_matrixAnimationManager)
        .Operation("ReconnectToToy", &Reconnect::ReconnectToToy)
        .Operation("CancelReconnection", &Reconnect::CancelReconnection);
}

void Reconnect::ReconnectToToy(const std::string& toyName) {
    const auto manager = AppToyBoxSingleton::Instance();
    const bool classic = manager->IsToyTypeAllowed(ToyTypes::Zorvik);
    const float window = classic ? _androidClassicReconnectionWindow : _androidReconnectionWindow;
    // With the default windows a classic attempt gets 60 for all three times. Any other gets 20
    // for the search and the connection, and the no-signal time kept by WhenCreated, since an
    // earlier classic attempt may have overwritten the current one.
    SetNoSignalTime(classic ? window : _serializedNoSignalTime);
    SetTotalSearchTime(window);
    SetIndividualConnectionTime(window);

    _toyToReconnectTo = toyName;
    _connectedToy.reset();
    _windowSecondsLeft = window;
    _isSearching = true;
    _toyTypeOfLastAttemptedReconnection = Zorvik::Utilities::ZorvikUtilities::TypeFromName(toyName);
    manager->SetAllowedToyType(_toyTypeOfLastAttemptedReconnection);
    manager->StartLooking(this);
}

void Reconnect::CancelReconnection() {
    // With no name pending, the manager turns the robot away should it still connect.
    if (const auto manager = AppToyBoxSingleton::Instance(); manager && !_toyToReconnectTo.empty()) {
        manager->SetPendingToyConnection({});
    }
    // From here on EndAttempt finds no name and ignores whatever the manager still reports.
    _toyToReconnectTo.clear();
    _connectedToy.reset();
    _firmwareValidator.CancelValidation();
    // An upload that has already begun may run on, but its end must not announce a reconnection
    // that was cancelled.
    if (auto* saved = AnimationsSavedEvent()) {
        saved->UnsubscribeAll(this);
    }
    EndSearch();
}

bool Reconnect::IsToyConnectionAllowed(const std::string& name, ToyTypes, const std::string&, int) {
    if (name != _toyToReconnectTo) {
        return false;
    }
    // The countdown limits the search alone. Once the robot is found, the manager's events decide
    // the attempt, and EachFrame must not end it halfway.
    _windowSecondsLeft.reset();
    ConnectingToToy.Raise(name);
    return true;
}

IConnectionUiViewController* Reconnect::GetToyConnectionStatusDisplayable() {
    Engine::Log::Error("ReconnectToToyByNameBehaviour has no screen");
    return nullptr;
}

void Reconnect::ClearConnectionState() {
    Engine::Log::Error("ReconnectToToyByNameBehaviour has no connection state to clear");
}

void Reconnect::WhenCreated() {
    _serializedNoSignalTime = NoSignalTime();
    const auto manager = AppToyBoxSingleton::Instance();
    const auto endWithoutToy = [this] { EndAttempt(nullptr); };
    // ToyReady brings a robot and the other four events bring none. Whichever comes first settles
    // the attempt.
    manager->ToyReady.Subscribe(this, [this](const auto& args) { EndAttempt(args.Toy); });
    manager->ToyFailedToConnect.Subscribe(this, endWithoutToy);
    manager->ToyFirmwareCorrupt.Subscribe(this, endWithoutToy);
    manager->ToyPutAway.Subscribe(this, endWithoutToy);
    manager->NoToysFound.Subscribe(this, endWithoutToy);
    // A robot that was put away for the background has lost its entry in the cache.
    _firmwareValidator.FirmwareVersionReported.Subscribe(this, [this](const std::string& version) {
        // The version has to be reported between EndAttempt and HandleValidated, as _connectedToy
        // is held only then.
        CachedToyInfoSingleton::Instance()->SetFirmwareVersion(*_connectedToy, version);
    });
    _firmwareValidator.ValidationCompleted.Subscribe(this, &Reconnect::HandleValidated);
    _firmwareValidator.ValidationFailure.Subscribe(this, [this] { HandleValidated(false); });
}

void Reconnect::EachFrame() {
    // A window of 20 with frames of 0.5 runs out on the fortieth frame. An empty window skips the
    // subtraction altogether.
    if (_windowSecondsLeft && (*_windowSecondsLeft -= Engine::Time::Delta()) <= 0) {
        EndAttempt(nullptr);
        Zorvik::BluetoothStatusProvider::RequestBluetoothStatus();
    }
}

void Reconnect::EndAttempt(ToyPtr toy) {
    // Taking the name lets one outcome through: a ToyPutAway that follows ToyReady returns here.
    if (std::exchange(_toyToReconnectTo, {}).empty()) {
        return;
    }
    _connectedToy = toy;
    if (toy) {
        _firmwareValidator.ValidateToyFirmware(std::make_shared<ZorvikVune::Firmware::ToyFirmwareUpdateInfo>(toy));
    } else {
        HandleValidated(false);
    }
}

void Reconnect::HandleValidated(bool valid) {
    const ToyPtr toy = std::exchange(_connectedToy, nullptr);
    // The search ends before an outcome is raised, so a listener can call ReconnectToToy at once
    // without this call stopping the new search.
    EndSearch();
    if (!valid) {
        if (toy) {
            using enum ToyDisconnection::SleepOnDisconnectBehaviour;
            AppToyBoxSingleton::Instance()->PutAway(toy, toy->ToyType() == ToyTypes::Zorvik ? DontSleep : SoftSleep);
        }
        FailedToReconnect.Raise();
        _failedToReconnectEvent.Invoke();
    } else if (auto* saved = AnimationsSavedEvent()) {
        // The robot is put back so that ReportReconnected can check that it outlived the upload.
        // Subscribing comes before saving, so that an event raised during the save is not missed.
        _connectedToy = toy;
        saved->Subscribe(this, &Reconnect::ReportReconnected);
        _matrixAnimationManager->SaveMatrixAnimationsToRobot();
    } else {
        ReportReconnected();
    }
}

void Reconnect::ReportReconnected() {
    if (auto* saved = AnimationsSavedEvent()) {
        saved->UnsubscribeAll(this);
    }
    // An upload also ends when its robot is lost.
    const ToyPtr toy = std::exchange(_connectedToy, nullptr);
    // Without an upload HandleValidated has already taken the robot, so toy is null and the check
    // is skipped. After a loss, HandleValidated finds no robot to put away and only reports the
    // failure.
    if (toy && !AppToyBoxSingleton::Instance()->IsToyConnected(toy->Name())) {
        HandleValidated(false);
        return;
    }
    Reconnected.Raise();
    _reconnectedEvent.Invoke();
}

void Reconnect::EndSearch() {
    _windowSecondsLeft.reset();
    // Clearing the flag makes a second call harmless: it cannot stop a search that this object did
    // not start.
    if (const auto manager = AppToyBoxSingleton::Instance(); std::exchange(_isSearching, false) && manager) {
        manager->StopLooking();
        manager->ClearToyConnectionStrategy();
    }
}

Engine::WiredEvent<>* Reconnect::AnimationsSavedEvent() const {
    return _matrixAnimationManager ? _matrixAnimationManager->GetAnimationsFinishedSavingOrNotApplicableEvent()
                                   : nullptr;
}

}  // namespace _Vune::Scripts::Connection
