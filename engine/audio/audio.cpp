/*
 * Keeps a list of voices, the sounds that count as playing, and mirrors it onto a mixer when there
 * is one. Posting and stopping work on the list, so they give answers in silence too, by the
 * clock. When a speaker opens, or a capture needs a mixer, HandOver starts the listed voices on
 * it. At the end of each frame Run mixes by the clock if no speaker pulls, drops the voices that
 * have ended, and then takes up a speaker that another thread has opened.
 */
#include "engine/audio/audio.h"

#include <ranges>

#include <SDL_thread.h>

#include "engine/audio/microphone.h"
#include "engine/audio/mixer.h"
#include "engine/audio/sound_catalog.h"
#include "engine/audio/speaker.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace Engine {
namespace {

constexpr float kFullLevel = 100;
// Counts as fully off, where the formula in GainOf alone would still give 0.0001.
constexpr float kOffDecibels = -80;
constexpr float kMusicFadeSeconds = 0.5f;
constexpr float kEffectFadeSeconds = 0.06f;

// Quick repeats of one sound would add up until they clip, so the oldest gives way, and those posted together, as
// when one blast breaks many walls, play once.
constexpr int kMostVoicesOfOneSound = 3;
constexpr double kTogetherSeconds = 0.03;

// Without a speaker no file is read, so that a run is the same with the sounds made or not.
constexpr double kSilentSoundSeconds = 1;

// What SDL keeps for a thread that it did not start, such as the text of its last error, would outlive the thread.
struct ForgetsWhatSdlKeeps {
    ForgetsWhatSdlKeeps() = default;
    ForgetsWhatSdlKeeps(const ForgetsWhatSdlKeeps&) = delete;
    ForgetsWhatSdlKeeps& operator=(const ForgetsWhatSdlKeeps&) = delete;
    ~ForgetsWhatSdlKeeps() { SDL_TLSCleanup(); }
};

}  // namespace

void SoundEvent::Read(const DataNode& node, const Reader&) {
    _name = node.IsNothing() ? "" : node.Text();
    if (!_name.empty()) {
        Use<Audio>().Catalog().Require(node);
    }
}

// The world is looked up here, on the constructing thread; the worker gets a reference to its
// data, which has to stay alive until the catalog is read.
Audio::Audio()
    : _catalog(std::async(std::launch::async,
                          [&data = World::Current().Data()] { return std::make_unique<SoundCatalog>(data); })) {}

Audio::~Audio() = default;

bool Audio::IsMusic(const Voice& voice) {
    return voice.sound && voice.sound->music;
}

// A voice leaves the list at once while the mixer still fades it, so IsPlaying turns false before
// the sound is quite gone. The test runs in the middle of the erasing and must not change the
// list.
template <class Test>
void Audio::StopWhere(Test test) {
    std::erase_if(_voices, [&](const Voice& voice) {
        const bool stops = test(voice);
        if (stops && _mixer) {
            _mixer->FadeOut(voice.id, IsMusic(voice) ? kMusicFadeSeconds : kEffectFadeSeconds);
        }
        return stops;
    });
}

PlayingId Audio::Post(const SoundEvent& event, const Object* on) {
    const SoundEntry* entry = Find(event);
    if (!entry) {
        return 0;
    }
    // Counted before anything is merged, so TimesPosted includes posts that start no new voice.
    ++_timesPosted[entry];
    // Has to come before the searches below, as erasing would spoil their iterators. Music that is
    // posted again does not stop itself as other music would.
    StopWhere([&](const Voice& voice) {
        const bool named = std::ranges::find(entry->stops, voice.sound) != entry->stops.end();
        return named || (IsMusic(voice) && voice.sound != entry && (entry->stopsMusic || entry->music));
    });
    if (entry->file.empty()) {
        return 0;
    }
    // New voices go at the back and erasing keeps the order, so the first match is the oldest and
    // the last one the newest.
    const auto oldest = std::ranges::find(_voices, entry, &Voice::sound);
    const auto newest = std::ranges::find(_voices | std::views::reverse, entry, &Voice::sound);
    // The second post gets the first one's id, so stopping either stops the one sound that they
    // share.
    if (!entry->loop && newest != std::ranges::rend(_voices) &&
        Time::RealNow() - newest->startedAt < kTogetherSeconds) {
        return newest->id;
    }
    const bool playsOn = entry->loop && oldest != _voices.end();
    // With three playing, the oldest makes room for a fourth. Stop erases it and spoils `oldest`,
    // which is read again only for a loop that plays on, when this is skipped.
    if (!playsOn && std::ranges::count(_voices, entry, &Voice::sound) >= kMostVoicesOfOneSound) {
        Stop(oldest->id);
    }
    Voice& voice = playsOn ? *oldest : Start(*entry, 1, entry->loop);
    // A loop that plays on is tied to the object of the latest post, or to none if that had none.
    voice.endsWithObject = entry->loop && on;
    voice.object = on;
    return voice.id;
}

PlayingId Audio::PlayClip(const AudioClip& clip, float volume, bool loop) {
    const SoundEntry* entry = Find(clip);
    if (!entry || entry->file.empty()) {
        return 0;
    }
    ++_timesPosted[entry];
    return Start(*entry, volume, loop).id;
}

PlayingId Audio::PlayRecording(std::shared_ptr<const Recording> recording, float volume, bool loop) {
    if (!recording) {
        return 0;
    }
    Voice& voice = _voices.emplace_back(Voice{++_lastId, nullptr, volume, loop, Time::RealNow()});
    // Has to be set before PlayOnMixer, which tells a recording by it and would otherwise follow
    // the null sound.
    voice.recording = std::move(recording);
    PlayOnMixer(voice);
    return voice.id;
}

// Reckoned by the clock, which the speaker keeps up with, so that it reads the same with or without one.
void Audio::OutputOf(PlayingId id, std::span<float> samples) const {
    std::ranges::fill(samples, 0.0f);
    const auto voice = std::ranges::find(_voices, id, &Voice::id);
    if (voice == _voices.end() || !voice->recording) {
        return;
    }
    const Recording& recording = *voice->recording;
    const auto played = static_cast<std::size_t>((Time::RealNow() - voice->startedAt) * recording.SampleRate());
    // Say that 512 samples are asked for. After 300 have played, those fill the end of the span
    // behind 212 of silence; after 1200 of a one-off that is 1000 long, 488 to 999 come back. A
    // loop's position is not wrapped here and may lie past the length.
    const std::size_t heard = voice->loop ? samples.size() : std::min(samples.size(), played);
    const std::size_t newest = voice->loop ? played : std::min(played, recording.Length());
    if (heard > 0 && newest >= heard) {
        recording.Read(newest - heard, samples.last(heard));
    } else if (newest > 0) {
        recording.Read(0, samples.last(newest));
    }
}

void Audio::Stop(PlayingId id) {
    StopWhere([id](const Voice& voice) { return voice.id == id; });
}

void Audio::SetVolume(PlayingId id, float volume) {
    if (const auto voice = std::ranges::find(_voices, id, &Voice::id); voice != _voices.end()) {
        voice->volume = volume;
        ApplyGains();
    }
}

bool Audio::IsPlaying(PlayingId id) const {
    return std::ranges::find(_voices, id, &Voice::id) != _voices.end();
}

void Audio::SetParameter(std::string_view name, float value) {
    _parameters[std::string(name)] = value;
    ApplyGains();
}

float Audio::Parameter(std::string_view name) const {
    const auto found = _parameters.find(name);
    return found == _parameters.end() ? kFullLevel : found->second;
}

void Audio::SetMasterVolume(float decibels) {
    _masterDecibels = decibels;
    ApplyGains();
}

void Audio::SetSceneLevels(float musicDecibels, float effectsDecibels) {
    _sceneMusicDecibels = musicDecibels;
    _sceneEffectsDecibels = effectsDecibels;
    ApplyGains();
}

bool Audio::OpenSpeaker(const std::filesystem::path& soundFolder) {
    _soundFolder = soundFolder;
    return TakeUpSpeaker(Open(soundFolder));
}

void Audio::OpenSpeakerSoon(const std::filesystem::path& soundFolder) {
    _soundFolder = soundFolder;
    // The task has its own copy of the folder, as the caller's may be gone before the thread reads
    // it. Open is static and touches no member of the engine.
    _openingSpeaker = std::async(std::launch::async, [soundFolder] {
        // Declared first, so that it cleans up after all that Open does on this thread.
        const ForgetsWhatSdlKeeps forgets;
        return Open(soundFolder);
    });
}

Audio::OpenedSpeaker Audio::Open(const std::filesystem::path& soundFolder) {
    OpenedSpeaker opened{std::make_unique<Mixer>(soundFolder), nullptr, ""};
    try {
        opened.speaker = std::make_unique<Speaker>(*opened.mixer);
    } catch (const std::runtime_error& error) {
        opened.reason = error.what();
    }
    return opened;
}

// What already plays goes over to the new mixer at the place that it has reached, loops and one-off sounds alike.
bool Audio::TakeUpSpeaker(OpenedSpeaker opened) {
    if (!opened.speaker) {
        Log::Warning("Running without sound: {}", opened.reason);
        return false;
    }
    // An earlier speaker has to go before HandOver replaces the mixer that it pulls from.
    _speaker = std::move(opened.speaker);
    HandOver(std::move(opened.mixer));
    _speaker->SetPaused(_suspended);
    return true;
}

void Audio::SetSuspended(bool suspended) {
    _suspended = suspended;
    if (_speaker) {
        _speaker->SetPaused(suspended);
    }
    if (_mixer) {
        _mixer->SetPaused(suspended);
    }
}

void Audio::StartCapture(double mostSeconds) {
    if (!_mixer) {
        // No speaker pulls from this mixer, so RenderByTheClock moves it on.
        HandOver(std::make_unique<Mixer>(_soundFolder));
    }
    _mixer->StartCapture(mostSeconds);
}

bool Audio::IsCapturing() const {
    return _mixer && _mixer->IsCapturing();
}

Capture Audio::TakeCapture() {
    return _mixer ? _mixer->TakeCapture() : Capture{};
}

int Audio::TimesPosted(const SoundEvent& event) const {
    const auto found = _timesPosted.find(Find(event));
    return found == _timesPosted.end() ? 0 : found->second;
}

bool Audio::IsPlaying(const SoundEvent& event) const {
    const SoundEntry* entry = Find(event);
    return entry && std::ranges::find(_voices, entry, &Voice::sound) != _voices.end();
}

void Audio::Run(Phase phase) {
    if (phase == Phase::EndOfFrame) {
        // Mixing first lets a voice that plays out in this frame be dropped in it, and dropping
        // before the speaker is taken up keeps ended voices off the new mixer.
        RenderByTheClock();
        StopWhere([this](const Voice& voice) { return HasEnded(voice); });
        // Waiting for 0 seconds only asks; `get` then empties the future, so IsOpeningSpeaker
        // turns false.
        if (IsOpeningSpeaker() && _openingSpeaker.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
            TakeUpSpeaker(_openingSpeaker.get());
        }
    }
}

// What already plays goes on from where the clock says that it has got to.
void Audio::HandOver(std::unique_ptr<Mixer> mixer) {
    _mixer = std::move(mixer);
    _mixedUntil = Time::RealNow();
    for (const Voice& voice : _voices) {
        PlayOnMixer(voice, Time::RealNow() - voice.startedAt);
    }
}

// Without a speaker to pull them, the samples of the time that has passed are mixed at the end of each frame.
void Audio::RenderByTheClock() {
    if (!_mixer || _speaker) {
        return;
    }
    const auto due = static_cast<std::size_t>(std::llround((Time::RealNow() - _mixedUntil) * Mixer::kSampleRate));
    std::vector<float> samples(due);
    _mixer->Render(samples);
    // Moves on by what was mixed, not to the present time, so that rounding does not add up: of
    // 800.4 samples due, 800 are mixed and 0.4 is still owed in the next frame.
    _mixedUntil += static_cast<double>(due) / Mixer::kSampleRate;
}

const SoundEntry* Audio::Find(const SoundEvent& event) const {
    const SoundEntry* entry = Catalog().Find(event.Name());
    if (event && !entry) {
        Log::Error("There is no sound event '{}'", event.Name());
    }
    return entry;
}

Audio::Voice& Audio::Start(const SoundEntry& sound, float volume, bool loop) {
    Voice& voice = _voices.emplace_back(Voice{++_lastId, &sound, volume, loop, Time::RealNow()});
    PlayOnMixer(voice);
    return voice;
}

void Audio::PlayOnMixer(const Voice& voice, double secondsIn) {
    // The voice stays listed, and HandOver passes it on if a mixer comes.
    if (!_mixer) {
        return;
    }
    if (voice.recording) {
        _mixer->PlayRecording(voice.id, voice.recording, GainOf(voice), voice.loop);
        return;
    }
    const std::string& category = voice.sound->category;
    const EffectKind kind = category == "impact" ? EffectKind::Impact
                            : category == "cue"  ? EffectKind::Cue
                                                 : EffectKind::Other;
    _mixer->Play(voice.id, voice.sound->file, voice.sound->background, GainOf(voice), voice.loop, secondsIn, kind);
    // A sound handed over part-way is not noted as a new start.
    if (secondsIn == 0) {
        _mixer->NoteStart(voice.sound->category);
    }
}

bool Audio::HasEnded(const Voice& voice) const {
    // A loop that is tied to no object goes on until something stops it.
    if (voice.loop) {
        return voice.endsWithObject && !voice.object;
    }
    if (_mixer) {
        return !_mixer->IsPlaying(voice.id);
    }
    // Without a mixer the clock decides: a recording of 24000 samples at 48000 a second lasts 0.5
    // seconds.
    const double seconds = voice.recording
                               ? static_cast<double>(voice.recording->Length()) / voice.recording->SampleRate()
                               : kSilentSoundSeconds;
    return Time::RealNow() - voice.startedAt >= seconds;
}

float Audio::GainOf(const Voice& voice) const {
    // A recording has no sound entry and follows the effects volume. With that at 50, a voice
    // volume of 1, a master of -20 dB and a scene level of 0 dB, the gain is 0.5 * 0.5 * 0.1 =
    // 0.025.
    const bool heardAsMusic = voice.sound && voice.sound->heardAsMusic;
    const float level = std::clamp(Parameter(heardAsMusic ? kMusicVolume : kEffectsVolume) / kFullLevel, 0.f, 1.f);
    const float master = _masterDecibels <= kOffDecibels ? 0 : std::pow(10.0f, _masterDecibels / 20);
    const float scene = std::pow(10.0f, (heardAsMusic ? _sceneMusicDecibels : _sceneEffectsDecibels) / 20);
    // Squared, so that equal moves of a slider sound about equal.
    return voice.volume * level * level * master * scene;
}

void Audio::ApplyGains() {
    // Nothing is lost by returning, as PlayOnMixer works the gain out afresh once there is a
    // mixer.
    if (!_mixer) {
        return;
    }
    for (const Voice& voice : _voices) {
        _mixer->SetGain(voice.id, GainOf(voice));
    }
}

PlayingId PostSound(const SoundEvent& event, const Object* on) {
    return Use<Audio>().Post(event, on);
}

PlayingId PostSound(const SoundEvent& event, const Object& on) {
    return PostSound(event, &on);
}

}  // namespace Engine
