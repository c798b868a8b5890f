/*
 * Keeps named sound parameters in step with the device preferences. A slider's change is stored
 * and passed to the sound engine at once, while start-up only reads the store and applies what it
 * finds. Sliders are filled from the same store, and filling them does not touch the sound engine.
 */
#include "app/shell/audio/rtpc.h"

#include "engine/audio/audio.h"
#include "engine/device/preferences.h"
#include "engine/scene/world.h"
#include "engine/ui/slider.h"

namespace ZorvikVune::AudioEvents {

// The prefix sets these keys apart from other preferences: "Volume" is stored under "RTPC_Volume".
// With another prefix, values already stored would no longer be found and GetValue would return
// its default.
std::string Rtpc::GetPrefsKey(std::string_view rtpcName) {
    return fmt::format("RTPC_{}", rtpcName);
}

float Rtpc::GetValue(std::string_view rtpcName, float defaultValue) {
    return Engine::Use<Engine::Preferences>().GetFloat(GetPrefsKey(rtpcName), defaultValue);
}

void Rtpc::SetValue(std::string_view rtpcName, float value) {
    Engine::Use<Engine::Preferences>().SetFloat(GetPrefsKey(rtpcName), value);
    Engine::Use<Engine::Audio>().SetParameter(rtpcName, value);
}

void Rtpc::InitializeValue(std::string_view rtpcName, float defaultValue) {
    Engine::Use<Engine::Audio>().SetParameter(rtpcName, GetValue(rtpcName, defaultValue));
}

namespace {

// Applies the stored values at start-up.
class InitializeRtpcValues final : public Engine::Component {
public:
    static void Describe(Engine::Schema<InitializeRtpcValues>& schema) {
        schema.Field("rtpcNames", &InitializeRtpcValues::_rtpcNames);
    }

private:
    void FirstFrame() override {
        for (const std::string& name : _rtpcNames) {
            // No default is given, so a name that was never stored is applied as 100.
            Rtpc::InitializeValue(name);
        }
    }

    std::vector<std::string> _rtpcNames;
};

struct RtpcSliderPair {
    static void Describe(Engine::Schema<RtpcSliderPair>& schema) {
        schema.Field("rtpcName", &RtpcSliderPair::rtpcName)
            .Field("slider", &RtpcSliderPair::slider)
            .Field("sliderRange", &RtpcSliderPair::sliderRange);
    }

    std::string rtpcName;
    Engine::Ref<Engine::Slider> slider;
    // In the parameter's own units, as the slider's value is passed on unscaled.
    Engine::Vec2 sliderRange{0, 100};
};

// Lets sliders show and change parameters.
class SyncRtpcValuesWithSliders final : public Engine::Component {
public:
    static void Describe(Engine::Schema<SyncRtpcValuesWithSliders>& schema) {
        schema.Field("rtpcSlider", &SyncRtpcValuesWithSliders::_rtpcSlider);
    }

private:
    void WhenCreated() override {
        for (const RtpcSliderPair& pair : _rtpcSlider) {
            pair.slider->SetRange(pair.sliderRange.x, pair.sliderRange.y);
            pair.slider->SetValue(Rtpc::GetValue(pair.rtpcName));
            // Subscribed after SetValue, so that filling in the slider cannot come back as a
            // change and store a default. The name is copied, so the handler does not depend on
            // the pair.
            pair.slider->ValueChanged.Subscribe(this,
                                                [name = pair.rtpcName](float value) { Rtpc::SetValue(name, value); });
        }
    }

    std::vector<RtpcSliderPair> _rtpcSlider;
};

}  // namespace

REGISTER_COMPONENT(InitializeRtpcValues);
REGISTER_COMPONENT(SyncRtpcValuesWithSliders);

}  // namespace ZorvikVune::AudioEvents
