#pragma once

#include <cstdint>
#include <filesystem>
#include <future>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/sound.h"
#include "engine/core/ref.h"
#include "engine/scene/system.h"

namespace Engine {

class Mixer;
class Object;
class Recording;
class SoundCatalog;
class Speaker;
struct Capture;
struct SoundEntry;

// Names one playing of a sound; 0 is none.
using PlayingId = std::uint32_t;

// The sound engine. Until its speaker is opened it keeps track of what plays, in silence.
class Audio final : public System {
public:
    // The two parameters that it listens to, each 0 to 100.
    static constexpr std::string_view kMusicVolume = "MusicVolume";
    static constexpr std::string_view kEffectsVolume = "EffectsVolume";

    Audio();
    ~Audio() override;

    // Plays the event's sound, or stops what it stops; none does nothing, and an unknown one is a logged error. A sound
    // outlives the object that it is posted on, but a loop ends when that is destroyed. Posting a loop that is playing
    // lets it play on, and music takes the place of other music.
    PlayingId Post(const SoundEvent& event, const Object* on = nullptr);

    // Plays beside whatever else does.
    PlayingId PlayClip(const AudioClip& clip, float volume = 1, bool loop = false);
    // As a clip, from its beginning, while a microphone may still be filling it.
    PlayingId PlayRecording(std::shared_ptr<const Recording> recording, float volume = 1, bool loop = false);
    // The last samples that a recording has played, the newest last, from -1 to 1; silence for anything else.
    void OutputOf(PlayingId id, std::span<float> samples) const;

    // All three take an id that has ended.
    void Stop(PlayingId id);
    void SetVolume(PlayingId id, float volume);
    bool IsPlaying(PlayingId id) const;

    // A parameter that was never set is 100.
    void SetParameter(std::string_view name, float value);
    float Parameter(std::string_view name) const;

    // The mixer's "MasterVolume", over everything: 0 dB is full and -80 dB off.
    void SetMasterVolume(float decibels);
    float MasterVolume() const { return _masterDecibels; }
    // What a scene plays its music and its effects at, in dB over their made levels; 0 outside such a scene.
    void SetSceneLevels(float musicDecibels, float effectsDecibels);

    // For the host. The folder is the one that the sound maker wrote. False, after a warning, with no sound device.
    bool OpenSpeaker(const std::filesystem::path& soundFolder);

    // The same on a thread of its own, as a device's probe can hold the main thread up for a tenth of a second. The
    // speaker is taken up at the end of the frame in which it is open, and what already plays carries on in it from
    // the place that it has reached.
    void OpenSpeakerSoon(const std::filesystem::path& soundFolder);
    bool IsOpeningSpeaker() const { return _openingSpeaker.valid(); }
    void SetSuspended(bool suspended);
    // Where a capture without a speaker finds the made sounds.
    void SetSoundFolder(const std::filesystem::path& soundFolder) { _soundFolder = soundFolder; }

    // Takes down what the speaker plays, from now until it is taken, through the mixer that plays it. Without a
    // speaker the mixer runs on the clock, from the places that what already plays has reached.
    void StartCapture(double mostSeconds);
    bool IsCapturing() const;
    Capture TakeCapture();

    // For tests and tools.
    int TimesPosted(const SoundEvent& event) const;
    bool IsPlaying(const SoundEvent& event) const;
    // Waits for the catalog if it is still being read, and throws its DataError if it could not be.
    const SoundCatalog& Catalog() const { return *_catalog.get(); }

    void Run(Phase phase) override;

private:
    struct Voice {
        PlayingId id;
        const SoundEntry* sound;  // None for a recording.
        float volume;
        bool loop;
        double startedAt;
        bool endsWithObject = false;
        Ref<const Object> object;
        std::shared_ptr<const Recording> recording;
    };

    const SoundEntry* Find(const SoundEvent& event) const;
    Voice& Start(const SoundEntry& sound, float volume, bool loop);
    static bool IsMusic(const Voice& voice);
    template <class Test>
    void StopWhere(Test test);
    bool HasEnded(const Voice& voice) const;
    float GainOf(const Voice& voice) const;
    void ApplyGains();
    void HandOver(std::unique_ptr<Mixer> mixer);
    void PlayOnMixer(const Voice& voice, double secondsIn = 0);
    void RenderByTheClock();

    // Opened together, on the main thread or the speaker's own; the speaker pulls from the mixer, so it goes first.
    struct OpenedSpeaker {
        std::unique_ptr<Mixer> mixer;
        std::unique_ptr<Speaker> speaker;
        std::string reason;
    };
    static OpenedSpeaker Open(const std::filesystem::path& soundFolder);
    bool TakeUpSpeaker(OpenedSpeaker opened);

    // Read on a thread of its own: it parses every .sounds.yaml file, while the start goes on to open the drawing
    // context and read the first scene.
    std::shared_future<std::unique_ptr<SoundCatalog>> _catalog;
    std::filesystem::path _soundFolder;
    std::unique_ptr<Mixer> _mixer;
    std::unique_ptr<Speaker> _speaker;  // Pulls from the mixer, so it goes first.
    double _mixedUntil = 0;
    bool _suspended = false;
    std::vector<Voice> _voices;
    std::map<std::string, float, std::less<>> _parameters;
    std::map<const SoundEntry*, int> _timesPosted;
    float _masterDecibels = 0;
    float _sceneMusicDecibels = 0;
    float _sceneEffectsDecibels = 0;
    PlayingId _lastId = 0;

    // Gives the speaker, or the reason that there is none. Being last, it is waited for before the rest goes.
    std::future<OpenedSpeaker> _openingSpeaker;
};

// Posts on the current world's sound engine.
PlayingId PostSound(const SoundEvent& event, const Object* on = nullptr);
PlayingId PostSound(const SoundEvent& event, const Object& on);

}  // namespace Engine
