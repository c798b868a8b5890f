#pragma once

#include "app/drivemodes/voice/voice_analysis.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/microphone.h"
#include "engine/scene/component.h"

namespace DriveModes {

// A stand-alone analyser that listens through the phone's own microphone. What it hears loops through the audio
// source of its object, which it analyses in every frame; that is only heard when its sound is enabled, as it mutes
// the whole app while it listens.
class MicrophoneListener final : public Engine::Component {
public:
    static void Describe(Engine::Schema<MicrophoneListener>& schema);

    void StartMicrophoneListener();
    void StopMicrophoneListener();
    void RestartMicrophoneListener();
    void EnableSound(bool on);

    const VoiceAnalysis& Analysis() const { return _analysis; }

private:
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override { StopMicrophoneListener(); }
    void EachFrame() override;

    void StartRecording();
    void PlayOnceHeard();
    void AnalyseOutput();

    bool _microphoneListenerOn = false;
    bool _enableOutputSound = false;
    bool _awaitingFirstSamples = false;
    Engine::Ref<Engine::AudioSource> _source;
    double _timeSinceRestart = 0;
    float _volume = -1;  // In dB; none set yet.
    VoiceWindow _samples{};
    VoiceAnalysis _analysis;
};

}  // namespace DriveModes
