#pragma once

#include <mutex>
#include <span>

#include "engine/scene/component.h"

struct ZQMicrophone;
struct ZQMicrophoneConfiguration;

namespace ZorvikMicrophone {

class NativeMicrophoneBridge;

// The samples last only as long as the event.
struct MicrophoneCallbackEventArgs {
    std::span<const std::int16_t> Buffer;
};

// Owns a native microphone and raises each buffer that it captures on the main thread, oldest first.
class NativeMicrophoneAdapterBehaviour final : public Engine::Component {
public:
    static void Describe(Engine::Schema<NativeMicrophoneAdapterBehaviour>& schema);

    NativeMicrophoneAdapterBehaviour();
    ~NativeMicrophoneAdapterBehaviour() override;

    void StartRecording();
    void StopRecording();
    ZQMicrophoneConfiguration* GetMicrophoneConfiguration();

    // Raised once, at creation.
    Engine::Event<> MicrophoneConfigurationInitialized;
    Engine::Event<const MicrophoneCallbackEventArgs&> MicrophoneCallbackReceived;

private:
    void WhenCreated() override;
    void EachFrame() override;
    void WhenDestroyed() override;

    ZQMicrophone* Microphone();
    static void ReceiveBuffer(const std::int16_t* buffer, std::uint32_t size, bool moreData, void* adapter);

    bool _startRecording = false;

    std::unique_ptr<NativeMicrophoneBridge> _bridge;
    ZQMicrophone* _microphone = nullptr;
    ZQMicrophoneConfiguration* _microphoneConfig = nullptr;
    bool _isRecording = false;

    std::mutex _queueLock;
    std::vector<std::vector<std::int16_t>> _microphoneDataQueue;
};

// Starts the recording when the adapter is created, which has to be after this component.
class StartRecordingOnInitializedBehaviour final : public Engine::Component {
public:
    static void Describe(Engine::Schema<StartRecordingOnInitializedBehaviour>& schema);

private:
    void WhenCreated() override;

    Engine::Ref<NativeMicrophoneAdapterBehaviour> _nativeMicrophoneAdapter;
};

}  // namespace ZorvikMicrophone
