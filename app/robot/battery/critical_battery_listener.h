#pragma once

#include "robot/connection/interaction/toy_command.h"

namespace ZorvikVune::RamExtensions {

// While it polls, puts a robot with a critical battery away and sends the user back to the connection screen.
class CriticalBatteryListener final : public ZorvikRam::ToyInteraction::AbstractToyCommand<Zorvik::Toys::IToy> {
public:
    static void Describe(Engine::Schema<CriticalBatteryListener>& schema);

    void StartPollingForBatteryState();
    void StopPollingForBatteryState();

    // As of the small robot's last report.
    bool IsVuneAndChargingOrCharged() const { return _isVuneAndChargingOrCharged; }

private:
    using IToy = Zorvik::Toys::IToy;

    void ActiveToyChanged(IToy* former, IToy* current) override;
    void ListenTo(IToy* toy);
    template <class Reply, class Notice, class Handler>
    void Listen(Reply& reply, Notice& notice, Handler handler);
    Engine::Routine Poll();
    void OnCriticalStateDetected(IToy& toy);
    static Engine::Routine OpenConnectionScreen();

    float _batteryStateCheckRate = 10;
    Engine::WiredEvent<> _batteryStateCritical;
    Engine::RoutineHandle _polling;
    bool _isVuneAndChargingOrCharged = false;
    // Owns the subscriptions to one robot.
    std::optional<Engine::Tracked> _listening;
};

}  // namespace ZorvikVune::RamExtensions
