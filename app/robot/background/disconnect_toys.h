#pragma once

#include "app/robot/background/on_background_event.h"
#include "app/robot/battery/critical_battery_listener.h"
#include "app/uikit/singleton.h"

namespace ZorvikVune::RamExtensions {

// Lets go of every robot when the app goes to the background. Those that are sent to sleep count as lost by accident,
// which is what brings them back afterwards.
class DisconnectToys final : public SingletonBehaviour<DisconnectToys> {
public:
    static void Describe(Engine::Schema<DisconnectToys>& schema);

    bool ShouldDisconnectOnBackground() const { return _shouldDisconnectOnBackground; }
    void SetShouldDisconnectOnBackground(bool should) { _shouldDisconnectOnBackground = should; }

private:
    void FirstFrame() override;
    void WhenFocusChanged(bool focused) override;
    void HandleBackgrounded();
    void DisconnectAll();

    Engine::Ref<CriticalBatteryListener> _criticalBatteryListener;
    Engine::Ref<OnBackgroundEvent> _onBackgroundEvent;
    bool _disconnectInEditor = false;
    bool _shouldDisconnectOnBackground = false;
};

}  // namespace ZorvikVune::RamExtensions
