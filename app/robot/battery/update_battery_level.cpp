#include "engine/ui/slider.h"
#include "robot/commands/v1/core.h"
#include "robot/commands/v2/power.h"
#include "robot/connection/interaction/toy_command.h"

namespace ZorvikVune::RamExtensions {
namespace {

using namespace Zorvik::Commands;
using Zorvik::Toys::IToy;

// A battery is at a level while its voltage, in hundredths of a volt, is above that level's threshold.
using Thresholds = std::array<int, 4>;
constexpr Thresholds kFirstGenerationThresholds{779, 759, 719, 700};
constexpr Thresholds kJexoThresholds{390, 380, 370, 365};
constexpr std::array kPercentages{100, 75, 50, 25, 5};

int PercentageOf(int centivolts, const Thresholds& thresholds) {
    return kPercentages[std::ranges::count_if(thresholds, [&](int threshold) { return centivolts <= threshold; })];
}

// Keeps a slider from 0 to 100 at the active robot's battery level. Models that tell no percentage tell a voltage.
class UpdateBatteryLevel final : public ZorvikRam::ToyInteraction::AbstractToyCommand<IToy> {
public:
    static void Describe(Engine::Schema<UpdateBatteryLevel>& schema) {
        schema.Base<ToyCommandBase>()
            .Field("slider", &UpdateBatteryLevel::_slider)
            .Field("batteryCheckRate", &UpdateBatteryLevel::_batteryCheckRate);
    }

private:
    void FirstFrame() override { CallLater(_batteryCheckRate, &UpdateBatteryLevel::Check, _batteryCheckRate); }

    void ActiveToyChanged(IToy*, IToy* toy) override {
        _listening.reset();
        if (!toy) {
            return;
        }
        Engine::Tracked* owner = &_listening.emplace();
        if (auto* percentage = toy->As<Power::IGetBatteryPercentageResponse>()) {
            percentage->GetBatteryPercentageResponseHandler.Subscribe(
                owner, [this](IToy&, const auto& reply) { Show(reply.Percentage); });
        } else if (auto* voltage = toy->As<Power::IGetBatteryVoltageResponse>()) {
            voltage->GetBatteryVoltageResponseHandler.Subscribe(
                owner, [this](IToy&, const auto& reply) { Show(PercentageOf(reply.Voltage, kJexoThresholds)); });
        } else if (auto* power = toy->As<Core::IGetPowerStateResponse>()) {
            power->GetPowerStateResponseHandler.Subscribe(owner, [this](IToy&, const auto& reply) {
                Show(PercentageOf(reply.Voltage, kFirstGenerationThresholds));
            });
        }
        Check();
    }

    void Check() {
        IToy* toy = _listening ? ActiveToy() : nullptr;
        if (!toy) {
            return;
        }
        if (auto* percentage = toy->As<Power::IGetBatteryPercentageCommand>()) {
            percentage->GetBatteryPercentage();
        } else if (auto* voltage = toy->As<Power::IGetBatteryVoltageCommand>()) {
            voltage->GetBatteryVoltage();
        } else if (auto* power = toy->As<Core::IGetPowerStateCommand>()) {
            power->GetPowerState();
        }
    }

    void Show(int percentage) {
        Engine::Log::Info("<color=lime>Battery percentage: {}</color>", percentage);
        _slider->SetValue(static_cast<float>(percentage));
    }

    Engine::Ref<Engine::Slider> _slider;
    float _batteryCheckRate = 10;
    // Owns the subscription to one robot.
    std::optional<Engine::Tracked> _listening;
};

}  // namespace

REGISTER_COMPONENT(UpdateBatteryLevel);

}  // namespace ZorvikVune::RamExtensions
