/*
 * Ties a slider to the cached speed setting: the first frame copies the setting to the slider, and
 * the SetSpeedModifier operation writes the slider's position back.
 */
#include "engine/ui/slider.h"
#include "robot/connection/app_toy_box_singleton.h"
#include "robot/connection/cached_toy_info_singleton.h"

namespace ZorvikRam::Connection {

// Shows and edits, on a slider, the speed setting of the first connected robot.
class CachedToySpeedModifier final : public Engine::Component {
public:
    static void Describe(Engine::Schema<CachedToySpeedModifier>& schema) {
        schema.Field("slider", &CachedToySpeedModifier::_slider)
            .Operation("SetSpeedModifier", &CachedToySpeedModifier::SetSpeedModifier);
    }

    void SetSpeedModifier() {
        // The first robot is looked up on each call, so the value goes to whichever is first now,
        // not necessarily the one shown at the start.
        if (const auto toy = AppToyBoxSingleton::FirstToy()) {
            CachedToyInfoSingleton::Instance()->SetSpeedModifier(*toy, _slider->NormalizedValue());
        }
    }

private:
    void FirstFrame() override {
        // Without a robot the slider keeps the position it had.
        if (const auto toy = AppToyBoxSingleton::FirstToy()) {
            _slider->SetNormalizedValue(CachedToyInfoSingleton::Instance()->GetNormalizedSpeedModifier(*toy));
        }
    }

    Engine::Ref<Engine::Slider> _slider;
};

REGISTER_COMPONENT(CachedToySpeedModifier);

}  // namespace ZorvikRam::Connection
