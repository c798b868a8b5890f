/*
 * Drives the connection screen by setting a text term and an animator bool for each stage.
 * Searching and connecting follow the state changes of the strategy given to Initialize, while
 * firmware progress and the connected stage come in through the overridden methods.
 * ConnectionAnimationFinished is raised only when the animator enters its connected state, so
 * whoever waits for it waits for the animation, not for the call that asked for it.
 */
#include "app/robot/matrix/matrix_animation_manager.h"
#include "app/shell/widgets/animation_scrubber.h"
#include "app/uikit/animator_state_broadcaster.h"
#include "engine/ui/text.h"
#include "robot/connection/strategies/connection_strategy.h"
#include "robot/connection/strategies/connection_ui_view_controller.h"

namespace _Vune::Scripts::Connection {

using namespace ZorvikRam::Connection;

// The connection screen: searching, connecting, updating, connected. Its look is its animator's, whose bools it sets
// and, but for "updating", never clears.
class ProximityConnectionUiViewControllerBehaviour final : public AbstractConnectionUiViewControllerBehaviour {
    using Self = ProximityConnectionUiViewControllerBehaviour;

public:
    static void Describe(Engine::Schema<Self>& schema) {
        schema.Field("firmwareUpdateProgressBar", &Self::_firmwareUpdateProgressBar)
            .Field("connectionStateLocalizeComponent", &Self::_connectionStateLocalizeComponent)
            .Field("animator", &Self::_animator)
            .Field("jexoAnimationManager", &Self::_jexoAnimationManager);
    }

    void Initialize(AbstractToyConnectionStrategy& strategy) override {
        // Without this, a second Initialize with the same strategy would have each change handled
        // twice.
        strategy.ConnectionStateChanged.UnsubscribeAll(this);
        strategy.ConnectionStateChanged.Subscribe(this, &Self::HandleStateChanged);
    }

    // Kept but not shown: this screen shows terms.
    const std::string& ConnectionStateText() const override { return _connectionStateText; }
    void SetConnectionStateText(std::string text) override { _connectionStateText = std::move(text); }

    void StartFirmwareProgress() override { Show("connect_updating", "updating"); }

    // Takes a share, not a percentage: half way is 0.5.
    void UpdateFirmwareProgress(float fraction) override {
        _firmwareUpdateProgressBar->ScrubPlayheadToNormalizedPosition(fraction);
    }

    // The progress bar may have frozen the animator.
    void FirmwareFailed() override {
        _animator->SetSpeed(1);
        // "updating" stays set here, so the animator sees both bools at once; FirmwareCompleted is
        // what clears it.
        _animator->SetBool("failed", true);
    }

    void FirmwareCompleted() override {
        // A frozen animator would not play its way out of the updating look, so the speed is
        // restored on success too.
        _animator->SetSpeed(1);
        _firmwareUpdateProgressBar->CleanUp();
        _animator->SetBool("updating", false);
    }

    // Also runs on the animation manager's event, subscribed to in WhenCreated. A second run sets
    // the same term and bool again.
    void ToyConnected() override { Show("connect_connected", "connected"); }

private:
    void WhenCreated() override {
        // Looked up on the animator's own object, which need not be the one this component is on.
        auto& broadcaster = _animator->Owner().Require<UiTrellon::AnimatorStateBroadcasterBehaviour>();
        broadcaster.AnimatorEnteredState.Subscribe(this, &Self::HandleEnteredState);
        _connected = broadcaster.State("Connected");
        // There may be no such event; the connected stage then comes only from a direct call to
        // ToyConnected.
        if (auto* saved = _jexoAnimationManager->GetAnimationsFinishedSavingOrNotApplicableEvent()) {
            saved->Subscribe(this, &Self::ToyConnected);
        }
    }

    // The text changes at once, while the look follows when the animator acts on the bool.
    void Show(const char* term, std::string_view animatorBool) {
        _connectionStateLocalizeComponent->SetTerm(term);
        _animator->SetBool(animatorBool, true);
    }

    // Only the state entered matters, not the one left. Others than these two change neither text
    // nor look.
    void HandleStateChanged(ConnectionState, ConnectionState entered) {
        if (entered == ConnectionState::ConnectingToToys) {
            Show("connect_connecting", "busy");
        } else if (entered == ConnectionState::LookingForToys) {
            // Sets no bool: on a return from connecting to looking, the text goes back to scanning
            // while "busy" stays set.
            _connectionStateLocalizeComponent->SetTerm("connect_scanning");
        }
    }

    void HandleEnteredState(const UiTrellon::AnimatorStateEventArgs& args) {
        // The broadcaster reports other states too, and those are passed over. The reference
        // compared with was looked up once, in WhenCreated.
        if (args.State == _connected) {
            ConnectionAnimationFinished.Raise(*this);
        }
    }

    Engine::Ref<Tumblo::AnimatorUtilities::AnimationScrubberBehaviour> _firmwareUpdateProgressBar;
    Engine::Ref<Engine::Text> _connectionStateLocalizeComponent;
    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<JexoMatrixAnimations::JexoJavascriptMatrixAnimationManagerContainerBehaviour> _jexoAnimationManager;
    std::string _connectionStateText;
    UiTrellon::SerializableStateReference _connected;
};

REGISTER_COMPONENT(ProximityConnectionUiViewControllerBehaviour);

}  // namespace _Vune::Scripts::Connection
