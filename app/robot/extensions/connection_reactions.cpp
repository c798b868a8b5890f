// Small components that act on a robot's connection, or show what has become of it.

#include "engine/device/localization.h"
#include "engine/ui/text.h"
#include "robot/commands/v1/zorvik.h"
#include "robot/connection/app_toy_box_singleton.h"
#include "robot/connection/interaction/toy_command.h"

namespace ZorvikVune::RamExtensions {
namespace {

using Zorvik::Toys::IToy;
using ZorvikRam::Connection::AppToyBoxSingleton;
using ToyCommand = ZorvikRam::ToyInteraction::AbstractToyCommand<IToy>;

// The classic robot remembers that its stabilisation was off, and would not drive.
class ClassicToyReset final : public ToyCommand {
    using SetStabilization = Zorvik::Commands::Zorvik::SetStabilizationCommand;

    void ActiveToyChanged(IToy* /*former*/, IToy* current) override {
        // Having no active robot is an ordinary case here, and other types are left as they are.
        if (!current || current->ToyType() != Zorvik::Toys::ToyTypes::Zorvik) {
            return;
        }
        // Both halves are needed, as the command is sent only once its reply can be heard.
        auto* command = current->As<SetStabilization::Command>();
        auto* response = current->As<SetStabilization::Response>();
        if (!command || !response) {
            Engine::Log::Error("Encountered a toy of type Zorvik that doesn't implement IZorvikToy!");
            return;
        }
        Engine::Log::Info("Setting stabilization on connect for classic toy {}", current->Name());
        // Subscribing comes before sending, so that a quick reply is not missed.
        response->SetStabilizationResponseHandler.Subscribe(this, &ClassicToyReset::OnAcknowledged);
        command->SetStabilization(true);
    }

    void OnAcknowledged(IToy& toy) {
        // The handler goes with the first reply. Otherwise it would remain when the same robot
        // becomes active again, and the next reply would be handled twice.
        toy.As<SetStabilization::Response>()->SetStabilizationResponseHandler.UnsubscribeAll(this);
        Engine::Log::Info("Class stabilization response for toy {}", toy.Name());
    }
};

// Puts the active robot away so deeply that only its charger wakes it.
class DeepSleep final : public ToyCommand {
public:
    static void Describe(Engine::Schema<DeepSleep>& schema) {
        schema.Base<ToyCommandBase>().Operation("StartDeepSleep", &DeepSleep::StartDeepSleep);
    }

    void StartDeepSleep() {
        // Without an active robot the operation does nothing.
        if (const auto toy = ActiveRobot()) {
            AppToyBoxSingleton::Instance()->PutAway(toy, ZorvikRam::Connection::SleepOnDisconnectBehaviour::DeepSleep);
        }
    }
};

// Raises its event for each robot that becomes ready, once there are enough of them.
class OnToysConnectedEvent final : public Engine::Component {
public:
    static void Describe(Engine::Schema<OnToysConnectedEvent>& schema) {
        schema.Field("onToysConnected", &OnToysConnectedEvent::_onToysConnected)
            .Field("numToysConnected", &OnToysConnectedEvent::_numToysConnected);
    }

private:
    void WhenEnabled() override {
        // Robots that became ready before this was enabled raise nothing by themselves, though
        // they count towards the number if they are still in the toy box.
        AppToyBoxSingleton::Instance()->ToyReady.Subscribe(this, &OnToysConnectedEvent::OnToyReady);
    }

    void WhenDisabled() override {
        // The toy box is tested here because a component can be disabled during shutdown, when the
        // singleton may be gone already.
        if (const auto toyBox = AppToyBoxSingleton::Instance()) {
            toyBox->ToyReady.UnsubscribeAll(this);
        }
    }

    void OnToyReady() {
        // With a number of 2, a ready robot raises nothing while the box holds 1, and raises the
        // event when it holds 2 and again when it holds 3. The signed size matters for a negative
        // setting, which would turn into a huge number beside an unsigned one.
        if (std::ssize(AppToyBoxSingleton::Instance()->Toys()) >= _numToysConnected) {
            _onToysConnected.Invoke();
        }
    }

    int _numToysConnected = 1;
    Engine::WiredEvent<> _onToysConnected;
};

// Words the heading of the choice of a robot by whether one is connected, has been, or never was.
class PopulateConnectionText final : public Engine::Component {
public:
    static void Describe(Engine::Schema<PopulateConnectionText>& schema) {
        schema.Field("appStartKey", &PopulateConnectionText::_appStartKey)
            .Field("disconnectedKey", &PopulateConnectionText::_disconnectedKey)
            .Field("connectedKey", &PopulateConnectionText::_connectedKey)
            .Field("selectRobotTypeKey", &PopulateConnectionText::_selectRobotTypeKey)
            .Field("headerLocalizeComponent", &PopulateConnectionText::_header)
            .Field("subHeaderLocalizeComponent", &PopulateConnectionText::_subHeader);
    }

private:
    // The texts are chosen once per enabling, so a robot that connects or leaves while they are
    // shown does not change them.
    void WhenEnabled() override {
        const auto toyBox = AppToyBoxSingleton::Instance();
        const Engine::TextKey& afterConnecting = toyBox->Toys().empty() ? _disconnectedKey : _connectedKey;
        // If no robot has ever been connected, the start key is used. If one has been, an empty
        // box gives the disconnected key and a box with a robot in it gives the connected key.
        _header->SetTerm((toyBox->HasEverBeenConnected() ? afterConnecting : _appStartKey).key);
        _subHeader->SetTerm(_selectRobotTypeKey.key);
    }

    Engine::TextKey _appStartKey;
    Engine::TextKey _disconnectedKey;
    Engine::TextKey _connectedKey;
    Engine::TextKey _selectRobotTypeKey;
    Engine::Ref<Engine::Text> _header;
    Engine::Ref<Engine::Text> _subHeader;
};

}  // namespace

REGISTER_COMPONENT(ClassicToyReset);
REGISTER_COMPONENT(DeepSleep);
REGISTER_COMPONENT(OnToysConnectedEvent);
REGISTER_COMPONENT(PopulateConnectionText);

}  // namespace ZorvikVune::RamExtensions
