#pragma once

#include "app/robot/firmware/firmware_validator.h"
#include "app/robot/matrix/matrix_animation_manager.h"
#include "robot/connection/strategies/connection_strategy.h"
#include "robot/link/toys/toy_events.h"

namespace _Vune::Scripts::Connection {

// A strategy with no screen: it waits a while for one named robot, connects it, and keeps it if its firmware is
// current.
class ReconnectToToyByNameBehaviour final : public ZorvikRam::Connection::AbstractToyConnectionStrategy {
public:
    static void Describe(Engine::Schema<ReconnectToToyByNameBehaviour>& schema);

    // One attempt. By the time of its outcome the manager is free for another search.
    void ReconnectToToy(const std::string& toyName);
    // Ends the attempt with no outcome.
    void CancelReconnection();

    Zorvik::Toys::ToyTypes ToyTypeOfLastAttemptedReconnection() const { return _toyTypeOfLastAttemptedReconnection; }

    bool IsToyConnectionAllowed(const std::string& name, Zorvik::Toys::ToyTypes type,
                                const std::string& discoveryString, int rssi) override;
    // These two are not supported, and log an error.
    ZorvikRam::Connection::IConnectionUiViewController* GetToyConnectionStatusDisplayable() override;
    void ClearConnectionState() override;

    Engine::Event<> Reconnected;
    Engine::Event<> FailedToReconnect;

private:
    void WhenCreated() override;
    void EachFrame() override;

    void EndAttempt(Zorvik::Toys::ToyPtr toy);
    void HandleValidated(bool valid);
    void ReportReconnected();
    void EndSearch();
    Engine::WiredEvent<>* AnimationsSavedEvent() const;

    float _androidReconnectionWindow = 20;
    float _androidClassicReconnectionWindow = 60;
    Engine::WiredEvent<> _failedToReconnectEvent;
    Engine::WiredEvent<> _reconnectedEvent;
    Engine::Ref<JexoMatrixAnimations::JexoJavascriptMatrixAnimationManagerContainerBehaviour> _matrixAnimationManager;

    float _serializedNoSignalTime = 0;
    // Empty unless an attempt is waiting for the manager.
    std::string _toyToReconnectTo;
    Zorvik::Toys::ToyPtr _connectedToy;
    // Runs until the robot is found.
    std::optional<float> _windowSecondsLeft;
    bool _isSearching = false;
    Zorvik::Toys::ToyTypes _toyTypeOfLastAttemptedReconnection = Zorvik::Toys::ToyTypes::Invalid;
    ZorvikVune::Firmware::FirmwareValidator _firmwareValidator;
};

}  // namespace _Vune::Scripts::Connection
