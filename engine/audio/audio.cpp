#include "engine/audio/audio.h"

#include <SDL_thread.h>

#include "engine/audio/microphone.h"
#include "engine/audio/sound_catalog.h"
#include "engine/audio/speaker.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace Engine {
namespace {

constexpr float kFullLevel = 100;
constexpr float kOffDecibels = -80;
constexpr float kMusicFadeSeconds = 0.5f;
constexpr float kEffectFadeSeconds = 0.06f;

// Quick repeats of one sound would add up until they clip, so the oldest gives way.
constexpr int kMostVoicesOfOneSound = 3;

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

Audio::Audio() : _catalog(std::make_unique<SoundCatalog>(World::Current().Data())) {}

Audio::~Audio() = default;

bool Audio::IsMusic(const Voice& voice) {
    return voice.sound && voice.sound->music;
}

template <class Test>
void Audio::StopWhere(Test test) {
    std::erase_if(_voices, [&](const Voice& voice) {
        const bool stops = test(voice);
        if (stops && _speaker) {
            _speaker->FadeOut(voice.id, IsMusic(voice) ? kMusicFadeSeconds : kEffectFadeSeconds);
        }
        return stops;
    });
}

PlayingId Audio::Post(const SoundEvent& event, const Object* on) {
    const SoundEntry* entry = Find(event);
    if (!entry) {
        return 0;
    }
    ++_timesPosted[entry];
    StopWhere([&](const Voice& voice) {
        const bool named = std::ranges::find(entry->stops, voice.sound) != entry->stops.end();
        return named || (IsMusic(voice) && voice.sound != entry && (entry->stopsMusic || entry->music));
    });
    if (entry->file.empty()) {
        return 0;
    }
    const auto oldest = std::ranges::find(_voices, entry, &Voice::sound);
    const bool playsOn = entry->loop && oldest != _voices.end();
    if (!playsOn && std::ranges::count(_voices, entry, &Voice::sound) >= kMostVoicesOfOneSound) {
        Stop(oldest->id);
    }
    Voice& voice = playsOn ? *oldest : Start(*entry, 1, entry->loop);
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
    voice.recording = std::move(recording);
    if (_speaker) {
        _speaker->PlayRecording(voice.id, voice.recording, GainOf(voice), loop);
    }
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

bool Audio::OpenSpeaker(const std::filesystem::path& soundFolder) {
    try {
        _speaker = std::make_unique<Speaker>(soundFolder);
    } catch (const std::runtime_error& error) {
        Log::Warning("Running without sound: {}", error.what());
    }
    return _speaker != nullptr;
}

void Audio::OpenSpeakerSoon(const std::filesystem::path& soundFolder) {
    _openingSpeaker = std::async(std::launch::async, [soundFolder]() -> OpenedSpeaker {
        const ForgetsWhatSdlKeeps forgets;
        try {
            return {std::make_unique<Speaker>(soundFolder), ""};
        } catch (const std::runtime_error& error) {
            return {nullptr, error.what()};
        }
    });
}

void Audio::TakeUpSpeaker() {
    auto [speaker, reason] = _openingSpeaker.get();
    if (!speaker) {
        Log::Warning("Running without sound: {}", reason);
        return;
    }
    _speaker = std::move(speaker);
    _speaker->SetPaused(_suspended);
    for (const Voice& voice : _voices) {
        if (voice.sound && voice.loop) {
            _speaker->Play(voice.id, voice.sound->file, GainOf(voice), true);
        }
    }
}

void Audio::SetSuspended(bool suspended) {
    _suspended = suspended;
    if (_speaker) {
        _speaker->SetPaused(suspended);
    }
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
        StopWhere([this](const Voice& voice) { return HasEnded(voice); });
        if (IsOpeningSpeaker() && _openingSpeaker.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
            TakeUpSpeaker();
        }
    }
}

const SoundEntry* Audio::Find(const SoundEvent& event) const {
    const SoundEntry* entry = _catalog->Find(event.Name());
    if (event && !entry) {
        Log::Error("There is no sound event '{}'", event.Name());
    }
    return entry;
}

Audio::Voice& Audio::Start(const SoundEntry& sound, float volume, bool loop) {
    Voice& voice = _voices.emplace_back(Voice{++_lastId, &sound, volume, loop, Time::RealNow()});
    if (_speaker) {
        _speaker->Play(voice.id, sound.file, GainOf(voice), loop);
    }
    return voice;
}

bool Audio::HasEnded(const Voice& voice) const {
    if (voice.loop) {
        return voice.endsWithObject && !voice.object;
    }
    if (_speaker) {
        return !_speaker->IsPlaying(voice.id);
    }
    const double seconds = voice.recording
                               ? static_cast<double>(voice.recording->Length()) / voice.recording->SampleRate()
                               : kSilentSoundSeconds;
    return Time::RealNow() - voice.startedAt >= seconds;
}

float Audio::GainOf(const Voice& voice) const {
    const float level = std::clamp(Parameter(IsMusic(voice) ? kMusicVolume : kEffectsVolume) / kFullLevel, 0.f, 1.f);
    const float master = _masterDecibels <= kOffDecibels ? 0 : std::pow(10.0f, _masterDecibels / 20);
    // Squared, so that equal moves of a slider sound about equal.
    return voice.volume * level * level * master;
}

void Audio::ApplyGains() {
    if (!_speaker) {
        return;
    }
    for (const Voice& voice : _voices) {
        _speaker->SetGain(voice.id, GainOf(voice));
    }
}

PlayingId PostSound(const SoundEvent& event, const Object* on) {
    return Use<Audio>().Post(event, on);
}

PlayingId PostSound(const SoundEvent& event, const Object& on) {
    return PostSound(event, &on);
}

}  // namespace Engine
