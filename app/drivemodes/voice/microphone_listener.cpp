/*
 * Sound from the microphone is played through an audio source, and the source's output is analysed
 * for others to read. The frame step works as a small state machine: it lets a settling time pass,
 * starts the recording, waits for the first samples, plays them and then analyses each frame.
 * Starting and restarting only reset that state and leave the recording to later frames. The
 * master volume belongs to the whole app, so turning it down mutes more than this source.
 */
#include "app/drivemodes/voice/microphone_listener.h"

#include "engine/audio/audio.h"
#include "engine/scene/world.h"

namespace DriveModes {
namespace {

constexpr float kSettleSeconds = 0.5f;
constexpr float kVolumeFullDb = 0;
// At -80 dB the amplitude is a ten-thousandth of full, which is as good as silent.
constexpr float kVolumeOffDb = -80;
constexpr float kRestingFrequency = 27.5f;
constexpr int kSampleRate = 44100;
constexpr float kSampleTimeSeconds = 1;

}  // namespace

REGISTER_COMPONENT(MicrophoneListener);

void MicrophoneListener::Describe(Engine::Schema<MicrophoneListener>& schema) {
    schema.Operation("StartMicrophoneListener", &MicrophoneListener::StartMicrophoneListener)
        .Operation("StopMicrophoneListener", &MicrophoneListener::StopMicrophoneListener)
        .Operation("RestartMicrophoneListener", &MicrophoneListener::RestartMicrophoneListener)
        .Operation("EnableSound", &MicrophoneListener::EnableSound);
}

void MicrophoneListener::StartMicrophoneListener() {
    _microphoneListenerOn = true;
    // This only notes the wish; the volume itself changes in EnableSound, which WhenEnabled calls
    // next.
    _enableOutputSound = false;
    RestartMicrophoneListener();
    Engine::Log::Info("!!! Microphone listener STARTED !!!");
}

// The app's sound comes back with it: else the app would stay muted once the listener is gone.
void MicrophoneListener::StopMicrophoneListener() {
    _microphoneListenerOn = false;
    _enableOutputSound = true;
    if (_source) {
        _source->ClearClip();
    }
    _awaitingFirstSamples = false;
    _analysis.Frequency = kRestingFrequency;
    Engine::Use<Engine::Microphone>().EndRecording();
    EnableSound(_enableOutputSound);
    Engine::Log::Info("!!! Microphone listener STOPPED !!!");
}

void MicrophoneListener::RestartMicrophoneListener() {
    if (_source) {
        _source->ClearClip();
    }
    _awaitingFirstSamples = false;
    _analysis = {};
    // Despite its name this holds the moment of the restart, not a duration; EachFrame subtracts
    // it from the current time.
    _timeSinceRestart = Engine::Time::Now();
}

void MicrophoneListener::EnableSound(bool on) {
    const float target = on ? kVolumeFullDb : kVolumeOffDb;
    if (_volume != target) {
        _volume = target;
        Engine::Use<Engine::Audio>().SetMasterVolume(target);
    }
}

void MicrophoneListener::WhenCreated() {
    _source = Owner().Get<Engine::AudioSource>();
    if (!_source) {
        _source = Owner().Add<Engine::AudioSource>();
    }
    // The source has to be found or added before this, as the restart clears its clip.
    RestartMicrophoneListener();
}

void MicrophoneListener::WhenEnabled() {
    StartMicrophoneListener();
    EnableSound(_enableOutputSound);
}

void MicrophoneListener::EachFrame() {
    // After a restart at 10.0 seconds, nothing is recorded until the clock has passed 10.5.
    if (!_microphoneListenerOn || Engine::Time::Now() - _timeSinceRestart <= kSettleSeconds) {
        return;
    }
    if (!Engine::Use<Engine::Microphone>().IsRecording()) {
        StartRecording();
        return;
    }
    PlayOnceHeard();
    if (_source && _source->HasClip()) {
        AnalyseOutput();
    }
}

void MicrophoneListener::StartRecording() {
    const auto recording = Engine::Use<Engine::Microphone>().StartRecording(kSampleTimeSeconds, kSampleRate);
    if (_source) {
        _source->SetClip(recording);
        // The recording is asked for with a length of one second, so playback has to loop to go on
        // beyond that.
        _source->SetLoop(true);
        _awaitingFirstSamples = true;
    }
    // Samples of an earlier recording must not be taken for the new one's.
    _samples = {};
}

// Waits frame by frame, so that the first frames of a recording never hold up the app.
void MicrophoneListener::PlayOnceHeard() {
    // The flag lets Play run once for each recording, and only when there is something to hear.
    if (_awaitingFirstSamples && Engine::Use<Engine::Microphone>().Position() > 0) {
        _awaitingFirstSamples = false;
        _source->Play();
    }
}

void MicrophoneListener::AnalyseOutput() {
    _source->GetOutputData(_samples);
    for (float& sample : _samples) {
        if (std::isnan(sample)) {
            Engine::Log::Warning(">>> INVALID MIC DATA!");
            // One NaN would spread through every sum it enters, so it is replaced by silence
            // before the analysis.
            sample = 0;
        }
    }
    _analysis = VoiceAnalysis::Of(_samples);
}

}  // namespace DriveModes
