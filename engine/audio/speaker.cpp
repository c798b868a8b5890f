/*
 * Opens the default sound device and lets SDL call back for samples, which the mixer renders
 * straight into SDL's buffer. The device opens paused, so the constructor can store its handle
 * before sound starts. The mixer is held by reference and must outlive the speaker.
 */
#include "engine/audio/speaker.h"

#include <SDL.h>

#include "engine/audio/mixer.h"

namespace Engine {
namespace {

constexpr int kBufferSamples = 512;

}  // namespace

Speaker::Speaker(Mixer& mixer) : _mixer(mixer) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        throw std::runtime_error(SDL_GetError());
    }
    SDL_AudioSpec wanted{};
    wanted.freq = Mixer::kSampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 1;
    wanted.samples = kBufferSamples;
    wanted.callback = &Speaker::Pull;
    wanted.userdata = this;
    // With no changes allowed, the device takes the mixer's format and SDL converts whatever it needs to.
    _device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (_device == 0) {
        // Copied before the shutdown below, which may change SDL's error text. The destructor does
        // not run when a constructor throws, so the subsystem is given up here.
        const std::string reason = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        throw std::runtime_error(reason);
    }
    SDL_PauseAudioDevice(_device, 0);
}

Speaker::~Speaker() {
    SDL_CloseAudioDevice(_device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Speaker::SetPaused(bool paused) {
    SDL_PauseAudioDevice(_device, paused ? 1 : 0);
}

// On the device's thread.
void Speaker::Pull(void* speaker, unsigned char* stream, int bytes) {
    static_cast<Speaker*>(speaker)->_mixer.Render(
        std::span(reinterpret_cast<float*>(stream), static_cast<std::size_t>(bytes) / sizeof(float)));
}

}  // namespace Engine
