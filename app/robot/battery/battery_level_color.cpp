#include "engine/scene/object.h"
#include "engine/scene/schema.h"
#include "engine/ui/graphic.h"

namespace ZorvikVune::RamExtensions {
namespace {

constexpr float kLowPercent = 25;

// Colours the graphic of its object by whether the battery is low.
class BatteryLevelColor final : public Engine::Component {
public:
    static void Describe(Engine::Schema<BatteryLevelColor>& schema) {
        schema.Field("normal", &BatteryLevelColor::_normal)
            .Field("low", &BatteryLevelColor::_low)
            .Operation("SetPercent", &BatteryLevelColor::SetPercent);
    }

    void SetPercent(float percent) {
        Owner().Require<Engine::Graphic>().SetColor(percent <= kLowPercent ? _low : _normal);
    }

private:
    Engine::Color _normal;
    Engine::Color _low;
};

// Shows a notice, if it is given one, while the battery is low: the user hears of it before the robot has to stop.
class LowBatteryNotice final : public Engine::Component {
public:
    static void Describe(Engine::Schema<LowBatteryNotice>& schema) {
        schema.Field("notice", &LowBatteryNotice::_notice).Operation("SetPercent", &LowBatteryNotice::SetPercent);
    }

    void SetPercent(float percent) {
        if (_notice) {
            _notice->SetActive(percent <= kLowPercent);
        }
    }

private:
    Engine::Ref<Engine::Object> _notice;
};

}  // namespace

REGISTER_COMPONENT(BatteryLevelColor);
REGISTER_COMPONENT(LowBatteryNotice);

}  // namespace ZorvikVune::RamExtensions
