#include "engine/audio/speaker.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/core/log.h"

namespace Engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 512;
constexpr int kEveryChannel = -1;

int VolumeOf(float gain) {
    return static_cast<int>(std::lround(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME));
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

int Speaker::ChannelOf(PlayingId id) const {
    const auto found = std::find(_channels.begin(), _channels.end(), id);
    return found == _channels.end() ? -1 : static_cast<int>(found - _channels.begin());
}

}  // namespace Engine
