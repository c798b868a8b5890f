#include "app/drivemodes/voice/vox_audio.h"

namespace DriveModes {

REGISTER_COMPONENT(VoxAudioBuffer);
REGISTER_COMPONENT(VoxAudioProcessor);

void VoxAudioBuffer::Describe(Engine::Schema<VoxAudioBuffer>& schema) {
    schema.Field("microphone", &VoxAudioBuffer::_microphone);
}

void VoxAudioBuffer::WhenEnabled() {
    _microphone->MicrophoneCallbackReceived.Subscribe(this, &VoxAudioBuffer::Gather);
}

void VoxAudioBuffer::WhenDisabled() {
    if (_microphone) {
        _microphone->MicrophoneCallbackReceived.UnsubscribeAll(this);
    }
}

void VoxAudioBuffer::Gather(const ZorvikMicrophone::MicrophoneCallbackEventArgs& args) {
    for (const std::int16_t sample : args.Buffer.first(std::min(args.Buffer.size(), _window.size() - _bufferIndex))) {
        _window[_bufferIndex++] = static_cast<float>(sample) / std::numeric_limits<std::int16_t>::max();
    }
    if (_bufferIndex == _window.size()) {
        _bufferIndex = 0;
        AudioBufferConverted.Raise(_window);
    }
}

void VoxAudioProcessor::Describe(Engine::Schema<VoxAudioProcessor>& schema) {
    schema.Field("buffer", &VoxAudioProcessor::_buffer);
}

void VoxAudioProcessor::WhenEnabled() {
    _buffer->AudioBufferConverted.Subscribe(this, &VoxAudioProcessor::Analyse);
}

void VoxAudioProcessor::WhenDisabled() {
    if (_buffer) {
        _buffer->AudioBufferConverted.UnsubscribeAll(this);
    }
}

}  // namespace DriveModes
