#pragma once

#include <memory>

#include "native/microphone/microphone.h"

namespace ZorvikMicrophone {

// A platform's way to the microphone library. This base is that of the platforms that capture nothing.
class NativeMicrophoneBridge {
public:
    static std::unique_ptr<NativeMicrophoneBridge> ForThisPlatform();

    virtual ~NativeMicrophoneBridge() = default;

    virtual void StartRecording(ZQMicrophone*) {}
    virtual void StopRecording(ZQMicrophone*) {}
    virtual void Update(ZQMicrophone*) {}
    virtual ZQMicrophone* AudioQueueMicrophoneMake() { return nullptr; }
    virtual void AudioQueueMicrophoneFree(ZQMicrophone*) {}
    virtual ZQMicrophoneConfiguration* AudioQueueMicrophoneGetConfiguration(ZQMicrophone*) { return nullptr; }
    virtual void MicrophoneAddMicrophoneCallback(ZQMicrophoneConfiguration*, ZQMicrophoneCallback, void*) {}
    virtual void MicrophoneRemoveMicrophoneCallback(ZQMicrophoneConfiguration*, ZQMicrophoneCallback, void*) {}
};

}  // namespace ZorvikMicrophone
