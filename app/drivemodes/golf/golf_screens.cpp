/*
 * Joins golf screens to the objects of the mode they depend on. Each resolver holds references
 * wired in data; when it is given a screen element, it looks for one component type and passes the
 * references on, or leaves the element alone if that type is absent. The components then react to
 * events of the swing detector or the robot mover, or set the stabilisation for as long as they
 * live. Until a resolver has run, the references it supplies are empty.
 */
#include "app/drivemodes/golf/golf_color_control.h"
#include "app/drivemodes/golf/move_zorvik_from_golf_swing.h"
#include "app/shell/flow/ui_flow.h"

// The aim, putter and statistics screens are made from templates. Each has a part that needs something of the mode,
// and a resolver that hands it over.
namespace DriveModes::Golf {

using ZorvikVune::AbstractDependencyResolver;
using ZorvikVune::AbstractUiFlowBehaviour;

// Users of IColorSetter reach the mode's colour control through this screen. The resolver has to
// have set ColorControl before the first call.
class AimScreenFlow final : public ZorvikVune::UiFlowBehaviour, public IColorSetter {
public:
    void SetColor(Engine::Color color) override { ColorControl->SetColor(color); }
    void RestoreColor() override { ColorControl->RestoreColor(); }

    // Read by EnableStabilizationWhileActive, which has no reference to the drive of its own.
    Engine::Ref<GolfDriveCommand> DriveCommand;
    Engine::Ref<GolfColorControl> ColorControl;
};

// The robot has to be stabilised to turn with the dial.
class EnableStabilizationWhileActive final : public Engine::Component {
public:
    static void Describe(Engine::Schema<EnableStabilizationWhileActive>& schema) {
        schema.Field("aimScreenFlow", &EnableStabilizationWhileActive::_aimScreenFlow);
    }

private:
    // The drive command has to be in place by now: if it is missing, the call is skipped and not
    // made up for later.
    void FirstFrame() override { SetStabilization(true); }
    // Goes back to the unstabilised state that the mode keeps between rolls. If the drive command
    // was destroyed first, it ignores this and the robot stays stabilised.
    void WhenDestroyed() override { SetStabilization(false); }

    void SetStabilization(bool enabled) {
        if (_aimScreenFlow && _aimScreenFlow->DriveCommand) {
            _aimScreenFlow->DriveCommand->SetStabilizationEnabled(enabled);
        }
    }

    Engine::Ref<AimScreenFlow> _aimScreenFlow;
};

class AimScreenDependencyResolver final : public AbstractDependencyResolver {
public:
    static void Describe(Engine::Schema<AimScreenDependencyResolver>& schema) {
        schema.Field("golfDriveCommand", &AimScreenDependencyResolver::_golfDriveCommand)
            .Field("golfColorControl", &AimScreenDependencyResolver::_golfColorControl);
    }

    void ResolveDependencies(AbstractUiFlowBehaviour& element) override {
        if (auto* screen = dynamic_cast<AimScreenFlow*>(&element)) {
            screen->DriveCommand = _golfDriveCommand;
            screen->ColorControl = _golfColorControl;
        }
    }

private:
    Engine::Ref<GolfDriveCommand> _golfDriveCommand;
    Engine::Ref<GolfColorControl> _golfColorControl;
};

// Tells the putter screen when the phone enters and leaves the putting position.
class GolfNotReadyOrLiningUpShotEventInvoker final : public Engine::Component {
public:
    static void Describe(Engine::Schema<GolfNotReadyOrLiningUpShotEventInvoker>& schema) {
        schema.Field("onLiningUpShot", &GolfNotReadyOrLiningUpShotEventInvoker::_onLiningUpShot)
            .Field("onNotStarted", &GolfNotReadyOrLiningUpShotEventInvoker::_onNotStarted);
    }

    void SetSwingDetector(Engine::Ref<GyroSwingDetection> detector) {
        // The former detector is let go first, so handing over the same one twice still leaves one
        // subscription and raises each event once. A null detector only detaches.
        if (const auto former = std::exchange(_swingDetector, detector)) {
            former->OnLiningUpShot.UnsubscribeAll(this);
            former->OnNotStarted.UnsubscribeAll(this);
        }
        if (detector) {
            detector->OnLiningUpShot.Subscribe(this, [this] { _onLiningUpShot.Invoke(); });
            detector->OnNotStarted.Subscribe(this, [this] { _onNotStarted.Invoke(); });
        }
    }

private:
    Engine::WiredEvent<> _onLiningUpShot;
    Engine::WiredEvent<> _onNotStarted;
    Engine::Ref<GyroSwingDetection> _swingDetector;
};

class GolfPutterScreenDependencyResolver final : public AbstractDependencyResolver {
public:
    static void Describe(Engine::Schema<GolfPutterScreenDependencyResolver>& schema) {
        schema.Field("swingDetector", &GolfPutterScreenDependencyResolver::_swingDetector);
    }

    void ResolveDependencies(AbstractUiFlowBehaviour& element) override {
        // The component is found below the element's owner, so this screen needs no flow class of
        // its own, unlike the aim screen.
        if (auto* invoker = element.Owner().GetInChildren<GolfNotReadyOrLiningUpShotEventInvoker>()) {
            invoker->SetSwingDetector(_swingDetector);
        }
    }

private:
    Engine::Ref<GyroSwingDetection> _swingDetector;
};

// Shows the button for the next swing once the robot has stopped.
class TurnOnSwingAgainButtonAnimatorOnRollComplete final : public Engine::Component {
public:
    using Self = TurnOnSwingAgainButtonAnimatorOnRollComplete;

    static void Describe(Engine::Schema<Self>& schema) {
        schema.Field("animatorStateBroadcaster", &Self::_animatorStateBroadcaster);
    }

    void SetZorvikMover(MoveZorvikFromGolfSwing& mover) {
        if (const auto former = std::exchange(_zorvikMover, mover)) {
            former->OnRollComplete.UnsubscribeAll(this);
        }
        mover.OnRollComplete.Subscribe(this, &Self::TurnOn);
        // The roll may have ended before this screen was given its mover, and OnRollComplete is
        // not raised again for it. Subscribing alone would then leave the button off.
        // RollComplete() is also true when no roll has started.
        if (mover.RollComplete()) {
            TurnOn();
        }
    }

private:
    // This class never turns the button off again; a later roll leaves it as it is.
    void TurnOn() { _animatorStateBroadcaster->SetBoolTrue("on"); }

    Engine::Ref<UiTrellon::AnimatorStateBroadcasterBehaviour> _animatorStateBroadcaster;
    Engine::Ref<MoveZorvikFromGolfSwing> _zorvikMover;
};

class GolfStatsScreenDependencyResolver final : public AbstractDependencyResolver {
public:
    static void Describe(Engine::Schema<GolfStatsScreenDependencyResolver>& schema) {
        schema.Field("zorvikMover", &GolfStatsScreenDependencyResolver::_zorvikMover);
    }

    void ResolveDependencies(AbstractUiFlowBehaviour& element) override {
        if (auto* button = element.Owner().GetInChildren<TurnOnSwingAgainButtonAnimatorOnRollComplete>()) {
            // The mover is passed by reference, so it must be set in data by the time such a
            // screen appears.
            button->SetZorvikMover(*_zorvikMover);
        }
    }

private:
    Engine::Ref<MoveZorvikFromGolfSwing> _zorvikMover;
};

// Lets data answer one of the reasons for which a screen can be dismissed.
class RaiseEventIfStringMatches final : public Engine::Component {
public:
    static void Describe(Engine::Schema<RaiseEventIfStringMatches>& schema) {
        schema.Field("match", &RaiseEventIfStringMatches::_match)
            .Field("onMatch", &RaiseEventIfStringMatches::_onMatch)
            .Operation("Invoke", &RaiseEventIfStringMatches::Invoke);
    }

    // The comparison is exact, including case: with _match "retry", the string "retry" raises
    // onMatch and "Retry" does nothing.
    void Invoke(const std::string& test) {
        if (test == _match) {
            _onMatch.Invoke();
        }
    }

private:
    std::string _match;
    Engine::WiredEvent<> _onMatch;
};

REGISTER_COMPONENT(AimScreenFlow);
REGISTER_COMPONENT(EnableStabilizationWhileActive);
REGISTER_COMPONENT(AimScreenDependencyResolver);
REGISTER_COMPONENT(GolfNotReadyOrLiningUpShotEventInvoker);
REGISTER_COMPONENT(GolfPutterScreenDependencyResolver);
REGISTER_COMPONENT(TurnOnSwingAgainButtonAnimatorOnRollComplete);
REGISTER_COMPONENT(GolfStatsScreenDependencyResolver);
REGISTER_COMPONENT(RaiseEventIfStringMatches);

}  // namespace DriveModes::Golf
