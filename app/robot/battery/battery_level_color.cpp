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

}  // namespace

REGISTER_COMPONENT(BatteryLevelColor);

}  // namespace ZorvikVune::RamExtensions
