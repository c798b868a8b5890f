#include "app/robot/background/disconnect_toys.h"

#include "engine/device/device.h"
#include "robot/link/toys/toy_box.h"

namespace ZorvikVune::RamExtensions {

using namespace Zorvik::Toys;

REGISTER_COMPONENT(DisconnectToys);

void DisconnectToys::Describe(Engine::Schema<DisconnectToys>& schema) {
    schema.Field("criticalBatteryListener", &DisconnectToys::_criticalBatteryListener)
        .Field("onBackgroundEvent", &DisconnectToys::_onBackgroundEvent)
        .Field("disconnectInEditor", &DisconnectToys::_disconnectInEditor);
}

void DisconnectToys::FirstFrame() {
    _shouldDisconnectOnBackground = true;
    _onBackgroundEvent->AppBackgrounded.Subscribe(this, &DisconnectToys::HandleBackgrounded);
}

void DisconnectToys::WhenFocusChanged(bool focused) {
    if (!focused && _disconnectInEditor && Engine::Use<Engine::Device>().GetPlatform() == Engine::Platform::Editor) {
        DisconnectAll();
    }
}

void DisconnectToys::HandleBackgrounded() {
    Engine::Log::Info(">>>>>>>> Attempting to disconnect toys");
    if (_shouldDisconnectOnBackground) {
        DisconnectAll();
    }
}

void DisconnectToys::DisconnectAll() {
    for (const ToyPtr& toy : ToyBox::Instance().Toys()) {
        const bool charging =
            toy->ToyType() == ToyTypes::ZorvikVune && _criticalBatteryListener->IsVuneAndChargingOrCharged();
        if (charging || toy->ToyType() == ToyTypes::Zorvik) {
            ToyBox::Instance().PutAwayToy(*toy);
        } else {
            toy->SleepAndDisconnect();
        }
    }
}

}  // namespace ZorvikVune::RamExtensions
