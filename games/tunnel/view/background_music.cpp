/*
 * Keeps one looping audio source that carries music from scene to scene. A scene's configuration
 * hands over volume, fade speed and perhaps a clip when it is created; Play starts the clip or
 * puts it on deck, and EachFrame fades out the old one before it starts the waiting one.
 */
#include "games/tunnel/view/background_music.h"

#include "engine/scene/world.h"

namespace ZorvikVune::Games::Rivizaru {

REGISTER_COMPONENT(BackgroundMusicConfiguration);

BackgroundMusicController& BackgroundMusicController::Instance() {
    static Engine::Ref<BackgroundMusicController> instance;
    if (!instance) {
        Engine::Object& object = Engine::CreatePersistentObject("BackgroundMusicController");
        instance = object.Add<BackgroundMusicController>();
        instance->_audioSource = object.Add<Engine::AudioSource>();
        instance->_audioSource->SetLoop(true);
    }
    return *instance;
}

void BackgroundMusicController::Play(const Engine::AudioClip& clip) {
    // A scene that asks for the clip now playing doesn't restart it.
    if (clip == _audioSource->Clip()) {
        return;
    }
    if (_audioSource->IsPlaying()) {
        _audioOnDeck = clip;
    } else {
        Start(clip);
    }
}

void BackgroundMusicController::Stop() {
    _audioSource->Stop();
}

void BackgroundMusicController::EachFrame() {
    const float wanted = _audioOnDeck ? 0 : _playVolume;
    _audioSource->SetVolume(Engine::MoveTowards(_audioSource->Volume(), wanted, Engine::Time::Delta() * _fadeVelocity));
    // At the default speed of 2, full volume takes half a second to fade; the new clip then starts
    // silent and rises from there.
    if (_audioOnDeck && _audioSource->Volume() <= 0) {
        Start(*_audioOnDeck);
    }
}

void BackgroundMusicController::Start(const Engine::AudioClip& clip) {
    _audioSource->SetClip(clip);
    _audioSource->Play();
    // This has to come last: when called from EachFrame, clip refers to the value held in
    // _audioOnDeck.
    _audioOnDeck.reset();
}

void BackgroundMusicConfiguration::Describe(Engine::Schema<BackgroundMusicConfiguration>& schema) {
    schema.Field("playVolume", &BackgroundMusicConfiguration::_playVolume)
        .Field("fadeVelocity", &BackgroundMusicConfiguration::_fadeVelocity)
        .Field("initialAudio", &BackgroundMusicConfiguration::_initialAudio);
}

void BackgroundMusicConfiguration::WhenCreated() {
    auto& controller = BackgroundMusicController::Instance();
    controller.SetPlayVolume(_playVolume);
    controller.SetFadeVelocity(_fadeVelocity);
    if (_initialAudio) {
        controller.Play(*_initialAudio);
    }
}

}  // namespace ZorvikVune::Games::Rivizaru
