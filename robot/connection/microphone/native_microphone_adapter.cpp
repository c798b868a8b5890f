/*
 * Captures samples through the platform's bridge and passes them on to subscribers. WhenCreated
 * makes the bridge and the microphone, registers ReceiveBuffer with the library and then announces
 * the configuration. From then on ReceiveBuffer fills a queue under a lock, and EachFrame empties
 * it and raises one event for each buffer. The destructor's counterpart, WhenDestroyed, undoes
 * these steps while the bridge still exists.
 */
#include "robot/connection/microphone/native_microphone_adapter.h"

#include "robot/connection/microphone/native_microphone_bridge.h"

namespace ZorvikMicrophone {

REGISTER_COMPONENT(NativeMicrophoneAdapterBehaviour);
REGISTER_COMPONENT(StartRecordingOnInitializedBehaviour);

NativeMicrophoneAdapterBehaviour::NativeMicrophoneAdapterBehaviour() = default;
NativeMicrophoneAdapterBehaviour::~NativeMicrophoneAdapterBehaviour() = default;

void NativeMicrophoneAdapterBehaviour::Describe(Engine::Schema<NativeMicrophoneAdapterBehaviour>& schema) {
    schema.Field("startRecording", &NativeMicrophoneAdapterBehaviour::_startRecording)
        .Operation("StartRecording", &NativeMicrophoneAdapterBehaviour::StartRecording)
        .Operation("StopRecording", &NativeMicrophoneAdapterBehaviour::StopRecording);
}

void NativeMicrophoneAdapterBehaviour::StartRecording() {
    // Kept even without a bridge, so that WhenCreated can carry out a start that was asked for too
    // early.
    _startRecording = true;
    if (_bridge && !_isRecording) {
        _isRecording = true;
        _bridge->StartRecording(Microphone());
    }
}

void NativeMicrophoneAdapterBehaviour::StopRecording() {
    _startRecording = false;
    if (_bridge) {
        _isRecording = false;
        _bridge->StopRecording(Microphone());
    }
}

ZQMicrophoneConfiguration* NativeMicrophoneAdapterBehaviour::GetMicrophoneConfiguration() {
    // Makes the microphone if there is none yet, so the call in WhenCreated is also what creates
    // it.
    return _bridge ? _bridge->AudioQueueMicrophoneGetConfiguration(Microphone()) : nullptr;
}

void NativeMicrophoneAdapterBehaviour::WhenCreated() {
    _bridge = NativeMicrophoneBridge::ForThisPlatform();
    _microphoneConfig = GetMicrophoneConfiguration();
    _bridge->MicrophoneAddMicrophoneCallback(_microphoneConfig, &ReceiveBuffer, this);
    // The callback is already registered here, so a subscriber may start recording at once. If
    // _startRecording is set as well, the second start finds _isRecording true and does nothing.
    MicrophoneConfigurationInitialized.Raise();
    if (_startRecording) {
        StartRecording();
    }
}

void NativeMicrophoneAdapterBehaviour::EachFrame() {
    // Stays null where the bridge makes no microphone.
    if (_microphone) {
        _bridge->Update(_microphone);
    }
    std::vector<std::vector<std::int16_t>> buffers;
    {
        // The swap takes the whole queue and leaves an empty one. The lock ends before the events
        // are raised, so a slow subscriber does not block ReceiveBuffer.
        const std::scoped_lock lock(_queueLock);
        buffers.swap(_microphoneDataQueue);
    }
    for (const auto& buffer : buffers) {
        MicrophoneCallbackReceived.Raise({buffer});
    }
}

void NativeMicrophoneAdapterBehaviour::WhenDestroyed() {
    StopRecording();
    // Needs the same three values as the registration, and comes before the microphone that the
    // configuration was taken from is freed.
    _bridge->MicrophoneRemoveMicrophoneCallback(_microphoneConfig, &ReceiveBuffer, this);
    _bridge->AudioQueueMicrophoneFree(std::exchange(_microphone, nullptr));
    _bridge.reset();
}

ZQMicrophone* NativeMicrophoneAdapterBehaviour::Microphone() {
    if (!_microphone) {
        _microphone = _bridge->AudioQueueMicrophoneMake();
    }
    return _microphone;
}

// Any thread. The library takes its buffer back when this returns, so the samples are copied.
void NativeMicrophoneAdapterBehaviour::ReceiveBuffer(const std::int16_t* buffer, std::uint32_t size, bool,
                                                     void* adapter) {
    if (!buffer || size == 0) {
        return;
    }
    auto& self = *static_cast<NativeMicrophoneAdapterBehaviour*>(adapter);
    const std::scoped_lock lock(self._queueLock);
    // The size counts samples, not bytes: 160 gives a vector of 160 values.
    self._microphoneDataQueue.emplace_back(buffer, buffer + size);
}

void StartRecordingOnInitializedBehaviour::Describe(Engine::Schema<StartRecordingOnInitializedBehaviour>& schema) {
    schema.Field("nativeMicrophoneAdapter", &StartRecordingOnInitializedBehaviour::_nativeMicrophoneAdapter);
}

void StartRecordingOnInitializedBehaviour::WhenCreated() {
    _nativeMicrophoneAdapter->MicrophoneConfigurationInitialized.Subscribe(
        this, [this] { _nativeMicrophoneAdapter->StartRecording(); });
}

}  // namespace ZorvikMicrophone
