/*
 * Passes the bridge's calls straight on to the native library on Android and chooses the bridge
 * for the running platform. The pointer from AudioQueueMicrophoneMake is what the recording calls
 * take, while callbacks are attached to the configuration obtained from it.
 */
#include "robot/connection/microphone/native_microphone_bridge.h"

#include "engine/device/device.h"
#include "engine/scene/world.h"

namespace ZorvikMicrophone {
namespace {

class AndroidMicrophoneNativeBridge final : public NativeMicrophoneBridge {
    void StartRecording(ZQMicrophone* microphone) override { ZQOpenSLMicrophone_Start(microphone); }
    void StopRecording(ZQMicrophone* microphone) override { ZQOpenSLMicrophone_Stop(microphone); }
    void Update(ZQMicrophone* microphone) override { ZQOpenSLMicrophone_Update(microphone); }
    ZQMicrophone* AudioQueueMicrophoneMake() override { return ZQOpenSLMicrophone_Make(); }
    void AudioQueueMicrophoneFree(ZQMicrophone* microphone) override { ZQOpenSLMicrophone_Free(microphone); }

    ZQMicrophoneConfiguration* AudioQueueMicrophoneGetConfiguration(ZQMicrophone* microphone) override {
        return ZQOpenSLMicrophone_GetConfiguration(microphone);
    }

    void MicrophoneAddMicrophoneCallback(ZQMicrophoneConfiguration* configuration, ZQMicrophoneCallback callback,
                                         void* listener) override {
        // The listener is handed over untyped; the callback has to cast it back to the type that
        // was registered.
        ZQMicrophone_AddMicrophoneCallback(configuration, callback, listener);
    }

    void MicrophoneRemoveMicrophoneCallback(ZQMicrophoneConfiguration* configuration, ZQMicrophoneCallback callback,
                                            void* listener) override {
        ZQMicrophone_RemoveMicrophoneCallback(configuration, callback, listener);
    }
};

}  // namespace

std::unique_ptr<NativeMicrophoneBridge> NativeMicrophoneBridge::ForThisPlatform() {
    if (Engine::Use<Engine::Device>().GetPlatform() == Engine::Platform::Android) {
        return std::make_unique<AndroidMicrophoneNativeBridge>();
    }
    // The base class itself serves every other platform. On iOS, for example, the adapter gets a
    // null microphone and its recording calls do nothing, so it needs no platform check of its
    // own.
    return std::make_unique<NativeMicrophoneBridge>();
}

}  // namespace ZorvikMicrophone
