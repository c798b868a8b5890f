/*
 * Turns simulated time, or the machine's own microphone, into blocks of 1024 samples for
 * registered callbacks. Start notes the present time as a sample number and opens a device only if
 * the bench runs in real time. Each Update then collects what is new, made from the voice, taken
 * from the room or silent, and passes on the full blocks, keeping the remainder for the next call.
 * Stop drops that remainder but keeps the listeners.
 */
#include "native/microphone/microphone.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include <SDL.h>

#include "native/simulation/world.h"

namespace {

constexpr size_t kBufferSize = ZQMicrophone_BufferSize;
constexpr int64_t kSampleRate = ZQMicrophone_SampleRate;
// What is older than this when the app comes back for it is dropped.
constexpr size_t kLongestBacklog = kSampleRate / 2;
// The strengths of a voice's first harmonics; their squares add up to 1.
constexpr double kHarmonics[] = {0.86, 0.43, 0.24, 0.13};

// The machine's own microphone, open for as long as this lives. Without one it hears nothing.
class CaptureDevice {
public:
    CaptureDevice() : _hasAudio(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        const SDL_AudioSpec format{.freq = kSampleRate, .format = AUDIO_S16SYS, .channels = 1, .samples = kBufferSize};
        if (_hasAudio) {
            // Without a callback in the format, SDL queues what it captures until it is dequeued.
            // The final 0 allows no deviation, so SDL converts to this format itself. A failure
            // returns 0, which IsOpen reads as closed.
            _id = SDL_OpenAudioDevice(nullptr, SDL_TRUE, &format, nullptr, 0);
        }
        if (IsOpen()) {
            // SDL opens a device paused, and nothing would be queued without this.
            SDL_PauseAudioDevice(_id, SDL_FALSE);
        }
    }
    // A copy would close the same device a second time.
    CaptureDevice(const CaptureDevice&) = delete;
    CaptureDevice& operator=(const CaptureDevice&) = delete;
    ~CaptureDevice() {
        if (IsOpen()) {
            SDL_CloseAudioDevice(_id);
        }
        if (_hasAudio) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
    }

    bool IsOpen() const { return _id != 0; }

    std::vector<int16_t> Take() const {
        std::vector<int16_t> samples(SDL_GetQueuedAudioSize(_id) / sizeof(int16_t));
        SDL_DequeueAudio(_id, samples.data(), static_cast<Uint32>(samples.size() * sizeof(int16_t)));
        return samples;
    }

private:
    bool _hasAudio;
    SDL_AudioDeviceID _id = 0;
};

// The phase follows from the absolute sample number, so successive calls to Listen join without a
// jump in the wave. At 441 Hz and 0 dB, sample 25 is a quarter of a period in: the harmonics give
// 0.86 + 0 - 0.24 + 0 = 0.62, and the result is 20315.
int16_t VoiceSample(const Simulation::Voice& voice, int64_t index) {
    const double phase = 2 * std::numbers::pi * voice.hertz * static_cast<double>(index) / kSampleRate;
    double wave = 0;
    for (size_t harmonic = 0; harmonic < std::size(kHarmonics); ++harmonic) {
        wave += kHarmonics[harmonic] * std::sin(phase * static_cast<double>(harmonic + 1));
    }
    // -20 dB gives a factor of 0.1; anything above 0 dB counts as 0.
    const double gain = std::pow(10.0, std::min(voice.decibels, 0.0f) / 20);
    // The harmonics can peak together above 1, which would not fit into 16 bits without the clamp.
    return static_cast<int16_t>(std::clamp(wave * gain, -1.0, 1.0) * INT16_MAX);
}

// What the microphone needs to know of the bench at one moment.
struct Surroundings {
    int64_t sampleClock;
    bool realTime;
    std::optional<Simulation::Voice> voice;

    // All three values are read under one lock, so they belong to the same moment. The clock turns
    // milliseconds into a sample number, multiplying first to keep precision: 23 ms is sample
    // 1014.
    static Surroundings Now() {
        Simulation::World& world = Simulation::World::Instance();
        const auto lock = world.Lock();
        return {world.Now().count() * kSampleRate / 1000, world.RunsInRealTime(), world.voice};
    }
};

}  // namespace

struct ZQMicrophoneConfiguration {
    std::vector<std::pair<ZQMicrophoneCallback, void*>> listeners;
};

// Hears the bench's voice while there is one, and otherwise the room. On a stepped clock the room is silent.
struct ZQMicrophone {
    ZQMicrophoneConfiguration configuration;
    bool started = false;
    std::unique_ptr<CaptureDevice> device;
    // The first sample number that has not been accounted for yet.
    int64_t sampleClock = 0;
    std::vector<int16_t> heard;

    void Listen() {
        const Surroundings now = Surroundings::Now();
        const bool hearsRoom = device && device->IsOpen();
        // The queue is emptied even while a voice replaces the room, so that old room sound does
        // not turn up once the voice ends.
        std::vector<int16_t> samples = hearsRoom ? device->Take() : std::vector<int16_t>();
        if (now.voice || !hearsRoom) {
            samples.clear();
            const int64_t oldest = now.sampleClock - static_cast<int64_t>(kLongestBacklog);
            // Starts where the last call ended, but at most half a second back. After a gap of
            // 44100 samples it makes the last 22050: 21 full buffers, with 546 samples left over.
            for (int64_t index = std::max(sampleClock, oldest); index < now.sampleClock; ++index) {
                samples.push_back(now.voice ? VoiceSample(*now.voice, index) : int16_t{0});
            }
        }
        // Also moves on while the room is heard, so a voice that begins later is not made up for
        // time already covered.
        sampleClock = now.sampleClock;
        const auto kept = static_cast<ptrdiff_t>(std::min(samples.size(), kLongestBacklog));
        heard.insert(heard.end(), samples.end() - kept, samples.end());
    }

    // Works on copies, as a listener may stop the microphone or remove itself.
    void Deliver() {
        while (heard.size() >= kBufferSize) {
            const std::vector<int16_t> buffer(heard.begin(), heard.begin() + kBufferSize);
            // Removed before the callbacks run, so that `moreData` counts only what follows, and a
            // Stop from a callback can clear the rest and end the loop.
            heard.erase(heard.begin(), heard.begin() + kBufferSize);
            for (const auto& [callback, userData] : std::vector(configuration.listeners)) {
                callback(buffer.data(), kBufferSize, heard.size() >= kBufferSize, userData);
            }
        }
    }
};

ZQMicrophone* ZQOpenSLMicrophone_Make() {
    // Ownership passes to the caller, who gives it back through ZQOpenSLMicrophone_Free.
    return std::make_unique<ZQMicrophone>().release();
}

void ZQOpenSLMicrophone_Free(ZQMicrophone* microphone) {
    const std::unique_ptr<ZQMicrophone> owned(microphone);
}

void ZQOpenSLMicrophone_Start(ZQMicrophone* microphone) {
    // A second Start changes nothing, so it neither skips samples nor reopens the device.
    if (!microphone || microphone->started) {
        return;
    }
    const Surroundings now = Surroundings::Now();
    microphone->started = true;
    microphone->sampleClock = now.sampleClock;
    if (now.realTime) {
        // If this fails to open, the microphone still counts as started and Listen supplies
        // silence.
        microphone->device = std::make_unique<CaptureDevice>();
    }
}

void ZQOpenSLMicrophone_Stop(ZQMicrophone* microphone) {
    if (microphone) {
        microphone->started = false;
        microphone->device.reset();
        microphone->heard.clear();
    }
}

void ZQOpenSLMicrophone_Update(ZQMicrophone* microphone) {
    if (microphone && microphone->started) {
        microphone->Listen();
        microphone->Deliver();
    }
}

ZQMicrophoneConfiguration* ZQOpenSLMicrophone_GetConfiguration(ZQMicrophone* microphone) {
    return microphone ? &microphone->configuration : nullptr;
}

void ZQMicrophone_AddMicrophoneCallback(ZQMicrophoneConfiguration* configuration, ZQMicrophoneCallback callback,
                                        void* userData) {
    if (configuration && callback) {
        configuration->listeners.emplace_back(callback, userData);
    }
}

void ZQMicrophone_RemoveMicrophoneCallback(ZQMicrophoneConfiguration* configuration, ZQMicrophoneCallback callback,
                                           void* userData) {
    if (configuration) {
        // Removes every entry with this pair, even if it was added more than once.
        std::erase(configuration->listeners, std::pair(callback, userData));
    }
}
