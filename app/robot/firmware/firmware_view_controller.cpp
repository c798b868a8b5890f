#include "app/robot/firmware/firmware_flow_controller.h"
#include "app/robot/matrix/matrix_animation_manager.h"
#include "engine/device/localization.h"
#include "engine/scene/world.h"
#include "robot/connection/strategies/connection_strategy_provider.h"
#include "robot/connection/strategies/connection_ui_view_controller.h"

namespace ZorvikVune::Firmware {

using namespace ZorvikRam::Connection;

// Joins the connection flow, the firmware flow and the connection screen, and says when the user may go on.
class FirmwareViewController final : public Engine::Component {
public:
    static void Describe(Engine::Schema<FirmwareViewController>& schema) {
        using Self = FirmwareViewController;
        schema.Field("toyConnectionStrategyProvider", &Self::_toyConnectionStrategyProvider)
            .Field("firmwareFlowController", &Self::_firmwareFlowController)
            .Field("reconnectUpdatedToys", &Self::_reconnectUpdatedToys)
            .Field("jexoJavascriptMatrixAnimationManager", &Self::_jexoJavascriptMatrixAnimationManager)
            .Field("onUpdateAnimationsStarted", &Self::_onUpdateAnimationsStarted)
            .Field("onUpdateAnimationsFinished", &Self::_onUpdateAnimationsFinished);
    }

private:
    void WhenEnabled() override {
        using Self = FirmwareViewController;
        _strategy = _toyConnectionStrategyProvider->ToyConnectionStrategy();
        _strategy->ConnectionFinished.Subscribe(this, &Self::HandleConnectionFinished);
        _reconnectUpdatedToys->ToyReconnected.Subscribe(this, &Self::HandleToyReconnected);
        _firmwareFlowController->FirmwareUpdateStarted.Subscribe(this, &Self::HandleUpdateStarted);
        _firmwareFlowController->FirmwareUpdateProgress.Subscribe(this, &Self::HandleUpdateProgress);
        _firmwareFlowController->FirmwareUpdateSucceeded.Subscribe(this, &Self::HandleUpdateSucceeded);
        _firmwareFlowController->FirmwareUpdateFailed.Subscribe(this, &Self::HandleUpdateFailed);
    }

    void WhenDisabled() override {
        _strategy->ConnectionFinished.UnsubscribeAll(this);
        _reconnectUpdatedToys->ToyReconnected.UnsubscribeAll(this);
        _firmwareFlowController->FirmwareUpdateStarted.UnsubscribeAll(this);
        _firmwareFlowController->FirmwareUpdateProgress.UnsubscribeAll(this);
        _firmwareFlowController->FirmwareUpdateSucceeded.UnsubscribeAll(this);
        _firmwareFlowController->FirmwareUpdateFailed.UnsubscribeAll(this);
    }

    // Null if the strategy has none.
    IConnectionUiViewController* Screen() const { return _strategy->GetToyConnectionStatusDisplayable(); }

    void HandleConnectionFinished(const ConnectionFinishedEventArgs& args) {
        if (args.Result != ConnectionResult::Failed && args.Result != ConnectionResult::FailedInCharger) {
            _firmwareFlowController->StartFirmwareValidationFlow();
        }
    }

    void HandleUpdateStarted() {
        if (auto* screen = Screen()) {
            screen->SetConnectionStateText(Engine::Use<Engine::Localization>().Localize("connect_updating"));
            screen->StartFirmwareProgress();
            _onUpdateAnimationsStarted.Invoke();
        }
    }

    void HandleUpdateProgress(const FirmwareUpdateProgressEventArgs& args) {
        if (auto* screen = Screen()) {
            screen->UpdateFirmwareProgress(args.Percent);
        }
    }

    void HandleUpdateSucceeded() {
        if (auto* screen = Screen()) {
            screen->SetConnectionStateText(Engine::Use<Engine::Localization>().Localize("connect_connecting"));
            screen->FirmwareCompleted();
        }
    }

    void HandleUpdateFailed(const FirmwareUpdateFailedEventArgs& args) {
        if (auto* screen = Screen()) {
            Engine::Log::Error("Firmware update failed on toy: {} with args {}", args.UpdateInfo->ToyName,
                               args.FailReason);
            screen->FirmwareFailed();
        }
    }

    // The screen shows the robot as connected when the forwarder has finished.
    void HandleToyReconnected() {
        if (auto* screen = Screen()) {
            screen->ConnectionAnimationFinished.UnsubscribeAll(this);
            screen->ConnectionAnimationFinished.Subscribe(this, &FirmwareViewController::HandleAnimationFinished);
        }
        _jexoJavascriptMatrixAnimationManager->SaveMatrixAnimationsToRobot();
    }

    void HandleAnimationFinished(IConnectionUiViewController& screen) {
        screen.ConnectionAnimationFinished.UnsubscribeAll(this);
        _onUpdateAnimationsFinished.Invoke();
    }

    Engine::Ref<ToyConnectionStrategyProviderBehaviour> _toyConnectionStrategyProvider;
    Engine::Ref<FirmwareFlowController> _firmwareFlowController;
    Engine::Ref<ReconnectUpdatedToys> _reconnectUpdatedToys;
    Engine::Ref<_Vune::Scripts::JexoMatrixAnimations::JexoJavascriptMatrixAnimationManagerContainerBehaviour>
        _jexoJavascriptMatrixAnimationManager;
    Engine::WiredEvent<> _onUpdateAnimationsStarted;
    Engine::WiredEvent<> _onUpdateAnimationsFinished;
    Engine::Ref<AbstractToyConnectionStrategy> _strategy;
};

REGISTER_COMPONENT(FirmwareViewController);

}  // namespace ZorvikVune::Firmware
