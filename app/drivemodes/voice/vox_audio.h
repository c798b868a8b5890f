#pragma once

#include "app/drivemodes/voice/voice_analysis.h"
#include "robot/connection/microphone/native_microphone_adapter.h"

namespace DriveModes {

// Gathers the microphone's buffers into windows. What a buffer holds beyond the end of a window is dropped.
class VoxAudioBuffer final : public Engine::Component {
public:
    static void Describe(Engine::Schema<VoxAudioBuffer>& schema);

    Engine::Event<const VoiceWindow&> AudioBufferConverted;

private:
    void WhenEnabled() override;
    void WhenDisabled() override;
    void Gather(const ZorvikMicrophone::MicrophoneCallbackEventArgs& args);

    Engine::Ref<ZorvikMicrophone::NativeMicrophoneAdapterBehaviour> _microphone;
    VoiceWindow _window{};
    size_t _bufferIndex = 0;
};

// Keeps the analysis of the latest window.
class VoxAudioProcessor final : public Engine::Component {
public:
    static void Describe(Engine::Schema<VoxAudioProcessor>& schema);

    const VoiceAnalysis& Analysis() const { return _analysis; }

private:
    void WhenEnabled() override;
    void WhenDisabled() override;
    void Analyse(const VoiceWindow& window) { _analysis = VoiceAnalysis::Of(window); }

    Engine::Ref<VoxAudioBuffer> _buffer;
    VoiceAnalysis _analysis;
};

}  // namespace DriveModes
