#include "app/robot/background/on_background_event.h"

#include "engine/device/device.h"
#include "engine/scene/world.h"

namespace ZorvikVune::RamExtensions {

REGISTER_COMPONENT(OnBackgroundEvent);

void OnBackgroundEvent::Describe(Engine::Schema<OnBackgroundEvent>& schema) {
    schema.Field("onAppBackgrounded", &OnBackgroundEvent::_onAppBackgrounded);
}

void OnBackgroundEvent::WhenBackgroundChanged(bool inBackground) {
    if (inBackground && Engine::Use<Engine::Device>().GetPlatform() != Engine::Platform::Editor) {
        Signal();
    }
    Engine::Log::Info("Paused: {}", inBackground);
}

void OnBackgroundEvent::WhenFocusChanged(bool focused) {
    Engine::Log::Info("Focused: {}", focused);
}

void OnBackgroundEvent::Signal() {
    Engine::Log::Info("<color=yellow>Backgrounding App</color>");
    AppBackgrounded.Raise();
    _onAppBackgrounded.Invoke();
}

}  // namespace ZorvikVune::RamExtensions
