// Small components by which the data of the connection screens reaches the code around them.

#include "app/robot/background/disconnect_toys.h"
#include "app/shell/widgets/robot_selection.h"
#include "engine/device/device.h"
#include "robot/connection/app_toy_box_singleton.h"
#include "robot/connection/strategies/looking_behaviours.h"

namespace _Vune::Scripts::Connection {

using namespace ZorvikRam::Connection;

// Takes the provider's strategy back to where a new search can begin.
class ClearConnectionStrategyStateBehaviour final : public Engine::Component {
    using Self = ClearConnectionStrategyStateBehaviour;

public:
    static void Describe(Engine::Schema<Self>& schema) {
        schema.Field("toyConnectionStrategyProvider", &Self::_toyConnectionStrategyProvider)
            .Operation("ClearConnectionState", &Self::ClearConnectionState);
    }

    void ClearConnectionState() { _toyConnectionStrategyProvider->ToyConnectionStrategy()->ClearConnectionState(); }

private:
    Engine::Ref<ToyConnectionStrategyProviderBehaviour> _toyConnectionStrategyProvider;
};

// Starts a search. It is the manager that refuses while one is running.
class StartLookingForToysIfNotAlreadyConnectingBehaviour final : public Engine::Component {
    using Self = StartLookingForToysIfNotAlreadyConnectingBehaviour;

public:
    static void Describe(Engine::Schema<Self>& schema) {
        schema.Field("startLookingForToys", &Self::_startLookingForToys)
            .Operation("StartLookingForToysIfNotAlreadyConnecting", &Self::StartLookingForToysIfNotAlreadyConnecting);
    }

    void StartLookingForToysIfNotAlreadyConnecting() { _startLookingForToys->StartLookingForToys(); }

private:
    Engine::Ref<StartLookingForToysBehaviour> _startLookingForToys;
};

// Chooses one model on the choice screen.
class RobotSelectionTypeSetterBehaviour final : public Engine::Component {
    using Self = RobotSelectionTypeSetterBehaviour;

public:
    static void Describe(Engine::Schema<Self>& schema) {
        schema.Field("toyType", &Self::_toyType)
            .Field("robotSelection", &Self::_robotSelection)
            .Operation("SetRobotSelectionType", &Self::SetRobotSelectionType);
    }

    void SetRobotSelectionType() { _robotSelection->OnRobotTypeSelected(_toyType); }

private:
    Zorvik::Toys::ToyTypes _toyType = Zorvik::Toys::ToyTypes::Invalid;
    Engine::Ref<ZorvikVune::RobotSelectionBehaviour> _robotSelection;
};

// Says whether going to the background puts the robots away, on Android only.
class AndroidShouldDisconnectOnBackgroundSetter final : public Engine::Component {
    using Self = AndroidShouldDisconnectOnBackgroundSetter;

public:
    static void Describe(Engine::Schema<Self>& schema) {
        schema.Operation("SetShouldDisconnectOnBackground", &Self::SetShouldDisconnectOnBackground);
    }

    void SetShouldDisconnectOnBackground(bool should) {
        auto* disconnectToys = ZorvikVune::RamExtensions::DisconnectToys::Instance();
        if (disconnectToys && Engine::Use<Engine::Device>().GetPlatform() == Engine::Platform::Android) {
            disconnectToys->SetShouldDisconnectOnBackground(should);
        }
    }
};

// Raises its event for every robot that is put away or lost.
class InvokeEventOnRobotDisconnected final : public Engine::Component {
public:
    static void Describe(Engine::Schema<InvokeEventOnRobotDisconnected>& schema) {
        schema.Field("onRobotDisconnected", &InvokeEventOnRobotDisconnected::_onRobotDisconnected);
    }

private:
    void WhenCreated() override {
        AppToyBoxSingleton::Instance()->ToyPutAway.Subscribe(this, [this] { _onRobotDisconnected.Invoke(); });
    }

    Engine::WiredEvent<> _onRobotDisconnected;
};

REGISTER_COMPONENT(ClearConnectionStrategyStateBehaviour);
REGISTER_COMPONENT(StartLookingForToysIfNotAlreadyConnectingBehaviour);
REGISTER_COMPONENT(RobotSelectionTypeSetterBehaviour);
REGISTER_COMPONENT(AndroidShouldDisconnectOnBackgroundSetter);
REGISTER_COMPONENT(InvokeEventOnRobotDisconnected);

}  // namespace _Vune::Scripts::Connection
