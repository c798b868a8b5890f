/*
 * Links screens to the robot's connection through components that data wires up. One guards a
 * cancel button while no robot is there, one turns Bluetooth reports into events, one forwards
 * colours to the shared light setter, and one shows the robot's name. They share no state with
 * each other; the robot and its setter are reached through app-wide instances, which are looked up
 * at each use instead of being kept.
 */
#include "app/shell/widgets/aim_interfaces.h"
#include "app/uikit/animator_state_broadcaster.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "robot/connection/app_toy_box_singleton.h"
#include "robot/connection/lights/toy_led_setter.h"
#include "robot/link/bluetooth_status_provider.h"

// Small components between a screen and the robot's connection.
namespace ZorvikVune {
namespace {

using Engine::Ref;
using Engine::Schema;
using UiTrellon::AnimatorStateBroadcasterBehaviour;
using ZorvikRam::Connection::AppToyBoxSingleton;
using ZorvikRam::ToyInteraction::ToyLedSetter;
using ZorvikRam::ToyInteraction::ToyLedSetterProviderSingletonBehaviour;

// Keeps the way out of connecting hidden while there is no robot to go back to.
class HudBotSelectButton final : public Engine::Component {
public:
    static void Describe(Schema<HudBotSelectButton>& schema) {
        schema.Field("hudStateBroadcaster", &HudBotSelectButton::_hudStateBroadcaster)
            .Field("cancelButton", &HudBotSelectButton::_cancelButton)
            .Field("turnOffBoolName", &HudBotSelectButton::_turnOffBoolName);
    }

private:
    // These must match state names in the HUD's animator, since they are looked up there by name.
    static constexpr std::array<std::string_view, 3> kConnectStates{"Connect_Start", "Connect_Pause", "Connect_Drive"};

    // Only the parameter named by data is checked here; "prevent" is used by OnEnteredState
    // without such a check.
    void WhenRead() const override {
        if (_cancelButton) {
            _cancelButton->RequireParameter(_turnOffBoolName);
        }
    }

    void WhenEnabled() override {
        _hudStateBroadcaster->AnimatorEnteredState.Subscribe(this, &HudBotSelectButton::OnEnteredState);
        // The names are resolved once per enabling, so OnEnteredState can compare state references
        // instead of text.
        _connectStates = _hudStateBroadcaster->StatesAmong(kConnectStates);
    }

    void WhenDisabled() override {
        // On teardown the broadcaster or the toy box may be gone before this component, so each is
        // tested before its event is touched.
        if (_hudStateBroadcaster) {
            _hudStateBroadcaster->AnimatorEnteredState.UnsubscribeAll(this);
        }
        if (const auto manager = AppToyBoxSingleton::Instance()) {
            manager->ToyReady.UnsubscribeAll(this);
        }
    }

    void OnEnteredState(const UiTrellon::AnimatorStateEventArgs& args) {
        // Only the entry into a connecting state without a robot goes on. With a robot present the
        // button is left as it is, since there is something to go back to.
        if (std::ranges::count(_connectStates, args.State) == 0 || AppToyBoxSingleton::FirstToy()) {
            return;
        }
        _cancelButton->SetBoolFalse(_turnOffBoolName);
        // Besides switching the button off, this holds it back until a robot is ready; the
        // subscription below lifts it.
        _cancelButton->SetBoolTrue("prevent");
        auto& toyReady = AppToyBoxSingleton::Instance()->ToyReady;
        // The connecting states can be entered several times before a robot is ready. Dropping the
        // former subscription first keeps it to one handler.
        toyReady.UnsubscribeAll(this);
        toyReady.Subscribe(this, [this] { _cancelButton->SetBoolFalse("prevent"); });
    }

    Ref<AnimatorStateBroadcasterBehaviour> _hudStateBroadcaster;
    Ref<AnimatorStateBroadcasterBehaviour> _cancelButton;
    Engine::DataName _turnOffBoolName = "on";
    std::vector<UiTrellon::SerializableStateReference> _connectStates;
};

// Once asked to, passes on every report of the phone's Bluetooth state.
class BluetoothStateListener final : public Engine::Component {
public:
    static void Describe(Schema<BluetoothStateListener>& schema) {
        schema.Field("bluetoothEnabled", &BluetoothStateListener::BluetoothEnabled)
            .Field("bluetoothDisabled", &BluetoothStateListener::BluetoothDisabled)
            .Field("bluetootNotSupported", &BluetoothStateListener::BluetootNotSupported)
            .Operation("BeginListeningForBluetoothStateChanges",
                       &BluetoothStateListener::BeginListeningForBluetoothStateChanges);
    }

    void BeginListeningForBluetoothStateChanges() {
        auto& updated = Zorvik::BluetoothStatusProvider::OnBluetoothStatusUpdated;
        // Makes a repeated call harmless: with two subscriptions each report would raise its event
        // twice.
        updated.UnsubscribeAll(this);
        updated.Subscribe(this, &BluetoothStateListener::OnStatus);
        // Asked for last, so that the answer finds the handler in place even if it comes during
        // the request. This also makes the present state known, not just later changes.
        Zorvik::BluetoothStatusProvider::RequestBluetoothStatus();
    }

    Engine::WiredEvent<> BluetoothEnabled;
    Engine::WiredEvent<> BluetoothDisabled;
    Engine::WiredEvent<> BluetootNotSupported;

private:
    void OnStatus(const Zorvik::BluetoothStatusEventArgs& args) {
        using Status = Zorvik::BluetoothStatusEventArgs::BluetoothStatusValue;
        // On and Off have their own events. Every other status value ends in the last branch, so a
        // value added to the enum would be reported as not supported until it gets a branch here.
        if (args.BluetoothStatus == Status::On) {
            Engine::Log::Info("BluetoothStateListener - Bluetooth Enabled");
            BluetoothEnabled.Invoke();
        } else if (args.BluetoothStatus == Status::Off) {
            Engine::Log::Warning("BluetoothStateListener - Bluetooth Disabled");
            BluetoothDisabled.Invoke();
        } else {
            BluetootNotSupported.Invoke();
        }
    }
};

// Lends out the robot's light through the app's one setter.
class ColorSetterFromLedSetterInstance final : public Engine::Component, public DriveModes::Golf::IColorSetter {
public:
    static void Describe(Schema<ColorSetterFromLedSetterInstance>& schema) {
        schema.Operation("SetColor", &ColorSetterFromLedSetterInstance::SetColor)
            .Operation("RestoreColor", &ColorSetterFromLedSetterInstance::RestoreColor);
    }

    void SetColor(Engine::Color color) override {
        // With no setter the colour is dropped, not kept for later, so a caller that needs it must
        // set it again.
        if (ToyLedSetter* setter = Setter()) {
            setter->SetColor(color);
        }
    }

    void RestoreColor() override {
        if (ToyLedSetter* setter = Setter()) {
            // The user's colour belongs to a robot, so the setter is asked for the one it is
            // working with now.
            setter->RestoreUserColor(setter->ActiveToy());
        }
    }

private:
    // Null while the app is shutting down.
    static ToyLedSetter* Setter() {
        const auto provider = ToyLedSetterProviderSingletonBehaviour::Instance();
        // The provider itself can be missing, so it is tested before it is asked for the setter.
        return provider ? provider->GetToyLedSetter() : nullptr;
    }
};

// Keeps the text on its object at the name of the robot that is, or last was, connected.
class ConnectedToyNameText final : public Engine::Component {
    void EachFrame() override {
        auto& text = Owner().Require<Engine::Text>();
        // The text is written only when the name differs, which spares it a needless update each
        // frame. With no robot the condition fails at once and the last name stays.
        if (const auto toy = AppToyBoxSingleton::FirstToy(); toy && toy->Name() != text.GetText()) {
            text.SetText(toy->Name());
        }
    }
};

}  // namespace

REGISTER_COMPONENT(HudBotSelectButton);
REGISTER_COMPONENT(BluetoothStateListener);
REGISTER_COMPONENT(ColorSetterFromLedSetterInstance);
// Registration makes these classes known to the engine; they are local to this namespace block, so
// other code cannot name them.
REGISTER_COMPONENT(ConnectedToyNameText);

}  // namespace ZorvikVune
