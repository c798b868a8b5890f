#include "app/drivemodes/voice/microphone_listener.h"

#include "engine/audio/audio.h"
#include "engine/scene/world.h"

namespace DriveModes {
namespace {

constexpr float kSettleSeconds = 0.5f;
constexpr float kVolumeFullDb = 0;
constexpr float kVolumeOffDb = -80;
constexpr float kRestingFrequency = 27.5f;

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
    RestartMicrophoneListener();
    Engine::Log::Info("!!! Microphone listener STARTED !!!");
}

void MicrophoneListener::StopMicrophoneListener() {
    _microphoneListenerOn = false;
    _analysis.Frequency = kRestingFrequency;
    if (_microphone) {
        _microphone->StopRecording();
    }
    Engine::Log::Info("!!! Microphone listener STOPPED !!!");
}

void MicrophoneListener::RestartMicrophoneListener() {
    _samples = {};
    _analysis = {};
    _restartTime = Engine::Time::Now();
}

void MicrophoneListener::EnableSound(bool on) {
    Engine::Use<Engine::Audio>().SetMasterVolume(on ? kVolumeFullDb : kVolumeOffDb);
}

void MicrophoneListener::WhenEnabled() {
    StartMicrophoneListener();
    EnableSound(false);
}

void MicrophoneListener::EachFrame() {
    if (!_microphoneListenerOn || Engine::Time::Now() - _restartTime <= kSettleSeconds) {
        return;
    }
    if (!_microphone) {
        _microphone = Owner().Add<ZorvikMicrophone::NativeMicrophoneAdapterBehaviour>();
        _microphone->MicrophoneCallbackReceived.Subscribe(this, &MicrophoneListener::Hear);
    }
    _microphone->StartRecording();
    _analysis = VoiceAnalysis::Of(_samples);
}

void MicrophoneListener::Hear(const ZorvikMicrophone::MicrophoneCallbackEventArgs& args) {
    const auto latest = args.Buffer.last(std::min(args.Buffer.size(), _samples.size()));
    const auto room = std::copy(_samples.begin() + std::ssize(latest), _samples.end(), _samples.begin());
    std::ranges::transform(latest, room,
                           [](float sample) { return sample / std::numeric_limits<std::int16_t>::max(); });
}

}  // namespace DriveModes
