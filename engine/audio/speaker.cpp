#include "engine/audio/speaker.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/audio/microphone.h"
#include "engine/core/log.h"

namespace Engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 512;
constexpr int kEveryChannel = -1;

int VolumeOf(float gain) {
    return static_cast<int>(std::lround(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

// Where a channel that plays a recording has got to in it. Made with the channel, and freed by the mixer with it.
struct RecordingPlayback {
    std::shared_ptr<const Recording> recording;
    double position = 0;  // In the recording's samples.
};

// The mixer works in 16-bit mono at the speaker's rate. Runs on the mixer's thread.
void ReadRecording(int /*channel*/, void* stream, int bytes, void* data) {
    auto& playback = *static_cast<RecordingPlayback*>(data);
    const std::span output(static_cast<std::int16_t*>(stream), static_cast<std::size_t>(bytes) / sizeof(std::int16_t));
    const double step = static_cast<double>(playback.recording->SampleRate()) / kSampleRate;
    std::vector<std::int16_t> heard(static_cast<std::size_t>(static_cast<double>(output.size()) * step) + 1);
    playback.recording->Read(static_cast<std::size_t>(playback.position), heard);
    for (std::size_t i = 0; i < output.size(); ++i) {
        output[i] = heard[static_cast<std::size_t>(static_cast<double>(i) * step)];
    }
    playback.position = std::fmod(playback.position + static_cast<double>(output.size()) * step,
                                  static_cast<double>(playback.recording->Length()));
}

void ForgetRecording(int /*channel*/, void* data) {
    delete static_cast<RecordingPlayback*>(data);
}

}  // namespace

Speaker::Speaker(std::filesystem::path soundFolder) : _folder(std::move(soundFolder)) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        throw std::runtime_error(SDL_GetError());
    }
    // With no changes allowed, the mixer works in the sounds' own format and loading converts nothing.
    if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 1, kBufferSamples, nullptr, 0) != 0) {
        const std::string reason = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        throw std::runtime_error(reason);
    }
    Mix_AllocateChannels(static_cast<int>(_channels.size()));
}

Speaker::~Speaker() {
    Mix_HaltChannel(kEveryChannel);
    _chunks.clear();
    _silences.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Speaker::Play(PlayingId id, const std::string& file, float gain, bool loop) {
    Mix_Chunk* chunk = Load(file);
    const int channel = Mix_GroupAvailable(kEveryChannel);
    if (chunk && channel >= 0) {
        _channels[static_cast<size_t>(channel)] = id;
        Mix_Volume(channel, VolumeOf(gain));
        Mix_PlayChannel(channel, chunk, loop ? -1 : 0);
    }
}

void Speaker::PlayRecording(PlayingId id, std::shared_ptr<const Recording> recording, float gain, bool loop) {
    const auto samples =
        static_cast<std::size_t>(static_cast<double>(recording->Length()) * kSampleRate / recording->SampleRate());
    Mix_Chunk* silence = SilenceOf(samples);
    const int channel = Mix_GroupAvailable(kEveryChannel);
    if (!silence || channel < 0) {
        return;
    }
    auto playback = std::make_unique<RecordingPlayback>(RecordingPlayback{std::move(recording)});
    if (Mix_RegisterEffect(channel, ReadRecording, ForgetRecording, playback.get()) == 0) {
        Log::Error("Cannot play a recording: {}", Mix_GetError());
        return;
    }
    playback.release();
    _channels[static_cast<size_t>(channel)] = id;
    Mix_Volume(channel, VolumeOf(gain));
    if (Mix_PlayChannel(channel, silence, loop ? -1 : 0) < 0) {
        // Else it would read the recording over the next sound of the channel.
        Mix_UnregisterEffect(channel, ReadRecording);
    }
}

void Speaker::SetGain(PlayingId id, float gain) {
    if (const int channel = ChannelOf(id); channel >= 0) {
        Mix_Volume(channel, VolumeOf(gain));
    }
}

void Speaker::FadeOut(PlayingId id, float seconds) {
    // The mixer declines to fade a channel that is already silent.
    const int channel = ChannelOf(id);
    if (channel >= 0 && Mix_FadeOutChannel(channel, static_cast<int>(seconds * 1000)) == 0) {
        Mix_HaltChannel(channel);
    }
}

bool Speaker::IsPlaying(PlayingId id) const {
    const int channel = ChannelOf(id);
    return channel >= 0 && Mix_Playing(channel) != 0;
}

void Speaker::SetPaused(bool paused) {
    paused ? Mix_Pause(kEveryChannel) : Mix_Resume(kEveryChannel);
}

Mix_Chunk* Speaker::Load(const std::string& file) {
    const auto [entry, added] = _chunks.try_emplace(file, nullptr, &Mix_FreeChunk);
    if (added) {
        entry->second.reset(Mix_LoadWAV((_folder / file).c_str()));
        if (!entry->second) {
            Log::Error("Cannot load the sound {}: {}", file, Mix_GetError());
        }
    }
    return entry->second.get();
}

Mix_Chunk* Speaker::SilenceOf(std::size_t samples) {
    const auto [entry, added] =
        _silences.try_emplace(samples, std::vector<std::int16_t>(samples), Chunk(nullptr, &Mix_FreeChunk));
    auto& [silence, chunk] = entry->second;
    if (added) {
        chunk.reset(Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(silence.data()),
                                      static_cast<Uint32>(silence.size() * sizeof(std::int16_t))));
    }
    return chunk.get();
}

int Speaker::ChannelOf(PlayingId id) const {
    const auto found = std::find(_channels.begin(), _channels.end(), id);
    return found == _channels.end() ? -1 : static_cast<int>(found - _channels.begin());
}

}  // namespace Engine
