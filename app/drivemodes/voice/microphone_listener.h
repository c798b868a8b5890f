#pragma once

#include "app/drivemodes/voice/voice_analysis.h"
#include "robot/connection/microphone/native_microphone_adapter.h"

namespace DriveModes {

// A stand-alone analyser with a microphone of its own, of which it analyses the latest window in every frame. It mutes
// the app while it listens.
class MicrophoneListener final : public Engine::Component {
public:
    static void Describe(Engine::Schema<MicrophoneListener>& schema);

    void StartMicrophoneListener();
    void StopMicrophoneListener();
    void RestartMicrophoneListener();
    void EnableSound(bool on);

    const VoiceAnalysis& Analysis() const { return _analysis; }

private:
    void WhenEnabled() override;
    void WhenDisabled() override { StopMicrophoneListener(); }
    void EachFrame() override;
    void Hear(const ZorvikMicrophone::MicrophoneCallbackEventArgs& args);

    Engine::Ref<ZorvikMicrophone::NativeMicrophoneAdapterBehaviour> _microphone;
    bool _microphoneListenerOn = false;
    double _restartTime = 0;
    VoiceWindow _samples{};
    VoiceAnalysis _analysis;
};

}  // namespace DriveModes
