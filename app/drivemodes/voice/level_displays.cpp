/*
 * Both components read the voice processor's signal strength each frame and ease what is seen
 * towards it, so that sudden changes in loudness look smooth. The slider's component also reduces
 * the strength to silent or sounding, and dispatches an event only when that changes. The scaling
 * component notes the objects' sizes on its first frame and measures the swell from those, so it
 * doesn't build up from frame to frame.
 */
#include "app/drivemodes/voice/vox_audio.h"
#include "app/shell/flow/dispatch_graph_event.h"
#include "engine/ui/slider.h"

namespace DriveModes {

// Shows the loudness on a slider, and dispatches graph event 1 when a sound begins and 0 when it ends.
class SliderWaveform final : public Engine::Component {
public:
    static void Describe(Engine::Schema<SliderWaveform>& schema) {
        schema.Field("processor", &SliderWaveform::_processor)
            .Field("slider", &SliderWaveform::_slider)
            .Field("lerpSpeed", &SliderWaveform::_lerpSpeed)
            .Field("graphEventDispatcher", &SliderWaveform::_graphEventDispatcher);
    }

private:
    void EachFrame() override {
        // The slider's maximum is rounded down first: a maximum of 10.7 and a strength of 0.5 give
        // 5.
        const float target = _processor->Analysis().NormalizedSignalStrength * std::floor(_slider->MaxValue());
        // The product is the share of the remaining way covered in this frame: a speed of 5 and a
        // frame of 0.02 seconds cover a tenth.
        _previousLerp = Engine::Lerp(_previousLerp, target, Engine::Time::Delta() * _lerpSpeed);
        _slider->SetValue(_previousLerp);
        // The level comes from the target and not from the eased value, so the event doesn't wait
        // for the slider to catch up.
        const int level = Engine::Approximately(target, 0) ? 0 : 1;
        // The level starts at 0, so silence at the beginning dispatches nothing.
        if (std::exchange(_currentLevel, level) != level) {
            _graphEventDispatcher->DispatchEventByIndex(level);
        }
    }

    void WhenDisabled() override {
        Engine::Log::Info("OnDisable");
        _slider->SetValue(0);
    }

    Engine::Ref<VoxAudioProcessor> _processor;
    Engine::Ref<Engine::Slider> _slider;
    float _lerpSpeed = 1;
    Engine::Ref<ZorvikVune::DispatchGraphEvent> _graphEventDispatcher;
    float _previousLerp = 0;
    int _currentLevel = 0;
};

// Makes objects swell with the loudness.
class PulseScale final : public Engine::Component {
public:
    static void Describe(Engine::Schema<PulseScale>& schema) {
        schema.Field("audioProcessor", &PulseScale::_audioProcessor)
            .Field("scaledObjects", &PulseScale::_scaledObjects)
            .Field("scaleDirection", &PulseScale::_scaleDirection)
            .Field("scaleMultiplier", &PulseScale::_scaleMultiplier)
            .Field("lerpSpeed", &PulseScale::_lerpSpeed);
    }

private:
    void FirstFrame() override {
        for (const auto& object : _scaledObjects) {
            // Sizes are matched to objects by index, so the list of objects must keep its length
            // and order after this.
            _startingScales.push_back(object->LocalScale());
        }
    }

    void EachFrame() override {
        const float swell = _audioProcessor->Analysis().NormalizedSignalStrength * _scaleMultiplier;
        for (size_t i = 0; i < _scaledObjects.size(); ++i) {
            Engine::Object& object = *_scaledObjects[i];
            // A size of 1 with a swell of 0.5 aims at 1.5 on an axis whose direction is 1, and
            // stays at 1 where it is 0. In silence the goal is the starting size.
            const Engine::Vec3 goal = _startingScales[i] + _scaleDirection * swell;
            object.SetLocalScale(Engine::Lerp(object.LocalScale(), goal, Engine::Time::Delta() * _lerpSpeed));
        }
    }

    Engine::Ref<VoxAudioProcessor> _audioProcessor;
    std::vector<Engine::Ref<Engine::Object>> _scaledObjects;
    Engine::Vec3 _scaleDirection{1};
    float _scaleMultiplier = 1;
    float _lerpSpeed = 1;
    std::vector<Engine::Vec3> _startingScales;
};

REGISTER_COMPONENT(SliderWaveform);
REGISTER_COMPONENT(PulseScale);

}  // namespace DriveModes
