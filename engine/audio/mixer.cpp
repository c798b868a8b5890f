#include "engine/audio/mixer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <optional>

#include "engine/audio/microphone.h"
#include "engine/audio/wave_file.h"
#include "engine/core/log.h"
#include "engine/core/regular_file.h"

namespace Engine {
namespace {

constexpr std::size_t kMostVoices = 32;
// At most this many of one effect sound together, and of cues and of impacts: the oldest one's tail gives way to a new
// one over a short fade, so that a pile of explosions, or two cues of one moment, do not add up to peaks that only the
// limiter could hold.
constexpr int kMostOfOneSound = 2;
constexpr int kMostOfOneKind = 1;
// Of the notes and chords from which a game makes its music as it plays, a few ring together, the oldest tail giving
// way in the same way, so that a quick run of them does not pile up into a peak.
constexpr int kMostBackgroundNotes = 3;
constexpr float kGiveWaySeconds = 0.01f;
constexpr float kTogetherSeconds = 0.03f;
// What a recording is read in, in its own samples.
constexpr std::size_t kRecordingStretch = 512;
// A change of gain is spread over this long, or it clicks.
constexpr float kGainRampSeconds = 0.01f;
// Cues make way for an impact within its first few ms, under its onset, and come back more slowly once it ends, so
// that the cue is not heard to swell.
constexpr float kMakeWaySeconds = 0.003f;
constexpr float kMakeWayReturnSeconds = 0.1f;

// The background makes room for the effects: above the threshold, each dB of effects takes this share of a dB off
// it, down to the deepest cut. It dips at once, so that a short cue is heard over it, stays down a moment while the
// cue's tail rings, and comes back slowly, so that it is not heard pumping. No deeper than that, or it is heard to
// pump: what must stand further over it is made louder.
constexpr float kRoomThresholdDecibels = -42;
constexpr float kRoomPerDecibel = 0.5f;
constexpr float kLevelSeconds = 0.01f;
constexpr float kRoomAttackSeconds = 0.01f;
constexpr float kRoomHoldSeconds = 0.3f;
constexpr float kRoomReleaseSeconds = 1;
// How often the room is worked out, in samples.
constexpr std::size_t kRoomBlock = 32;

// The limiter sees 5 ms ahead, and lets go over 150 ms.
constexpr float kLookAheadSeconds = 0.005f;
constexpr float kLimiterReleaseSeconds = 0.15f;

float Decibels(float gain) {
    return 20 * std::log10(std::max(gain, 1e-6f));
}

float Gain(float decibels) {
    return std::pow(10.0f, decibels / 20);
}

// The share of the way to a target that a follower moves in one step of that many samples.
float FollowShare(float seconds, std::size_t samples) {
    return 1 - std::exp(-static_cast<float>(samples) / (seconds * Mixer::kSampleRate));
}

}  // namespace

bool Capture::WriteWave(const std::filesystem::path& file) const {
    std::ofstream stream(file, std::ios::binary);
    return static_cast<bool>(stream << EncodeWave(output, kSampleRate) << std::flush);
}

struct Mixer::Voice {
    PlayingId id = 0;
    std::shared_ptr<const std::vector<float>> clip;
    std::shared_ptr<const Recording> recording;
    bool music = false;
    bool loop = false;
    EffectKind kind = EffectKind::Other;
    double position = 0;  // In the clip's or the recording's samples.
    float gain = 1;
    float targetGain = 1;
    float fade = 1;
    float fadeStep = 0;  // Per sample, once it fades out.
    float way = 1;       // What it is turned down by while it makes way for an impact.
    float wayTarget = 1;

    bool HasEnded() const {
        const std::size_t length = recording ? recording->Length() : clip->size();
        return fade <= 0 || (!loop && position >= static_cast<double>(length));
    }

    // Adds what it plays next, at its gain.
    void AddTo(std::span<float> into) {
        const float ramp = 1 / (kGainRampSeconds * kSampleRate);
        if (recording) {
            AddRecording(into, ramp);
            return;
        }
        const std::vector<float>& samples = *clip;
        auto index = static_cast<std::size_t>(position);
        for (float& sample : into) {
            if (index >= samples.size()) {
                if (!loop) {
                    break;
                }
                index = 0;
            }
            Step(ramp);
            sample += samples[index++] * gain * fade * way;
        }
        position = static_cast<double>(index);
    }

private:
    void Step(float ramp) {
        gain += std::clamp(targetGain - gain, -ramp, ramp);
        fade = std::max(0.0f, fade - fadeStep);
        way += std::clamp(wayTarget - way, -ramp * kGainRampSeconds / kMakeWaySeconds,
                          ramp * kGainRampSeconds / kMakeWayReturnSeconds);
    }

    void AddRecording(std::span<float> into, float ramp) {
        const double step = static_cast<double>(recording->SampleRate()) / kSampleRate;
        const auto length = static_cast<double>(recording->Length());
        // Read a stretch at a time into a buffer on the stack, so that the speaker's thread never allocates.
        std::array<float, kRecordingStretch> heard{};
        std::size_t heardFrom = 0;
        std::size_t heardTo = 0;
        for (std::size_t index = 0; index < into.size(); ++index) {
            if (!loop && position + static_cast<double>(index) * step >= length) {
                break;
            }
            const auto at = static_cast<std::size_t>(static_cast<double>(index) * step);
            if (at >= heardTo) {
                heardFrom = at;
                heardTo = at + heard.size();
                recording->Read(static_cast<std::size_t>(position) + at, heard);
            }
            Step(ramp);
            into[index] += heard[at - heardFrom] * gain * fade * way;
        }
        const double moved = position + static_cast<double>(into.size()) * step;
        position = loop ? std::fmod(moved, length) : moved;
    }
};

// Looks ahead for the peaks that would pass the ceiling, and turns the sum down smoothly in time for each: a sliding
// least gain, averaged over as long again, comes down to what the peak needs by the time that the peak comes out.
class Mixer::Limiter {
public:
    Limiter()
        : _ahead(static_cast<std::size_t>(kLookAheadSeconds * kSampleRate)),
          _release(FollowShare(kLimiterReleaseSeconds, 1)),
          _ceiling(Gain(kCeilingDecibels)),
          _delayed(_ahead),
          _wanted(_ahead + 1, 1.0f) {}

    struct Out {
        float music;
        float effects;
        float gain;
    };

    Out Next(float music, float effects) {
        const float peak = std::abs(music + effects);
        const float needed = peak > _ceiling ? _ceiling / peak : 1;
        _released = std::min(needed, _released + (1 - _released) * _release);
        PushLeast(_released);
        const float least = _least.front().second;
        _sum += static_cast<double>(least) - _wanted[_wantedAt];
        _wanted[_wantedAt] = least;
        _wantedAt = (_wantedAt + 1) % _wanted.size();
        const auto [oldMusic, oldEffects] = _delayed[_delayedAt];
        _delayed[_delayedAt] = {music, effects};
        _delayedAt = (_delayedAt + 1) % _delayed.size();
        ++_count;
        const auto gain = static_cast<float>(_sum / static_cast<double>(_wanted.size()));
        return {oldMusic * gain, oldEffects * gain, gain};
    }

private:
    // The least of the last `_ahead` + 1 gains, kept as a queue in which each is less than those after it.
    void PushLeast(float gain) {
        while (!_least.empty() && _least.back().second >= gain) {
            _least.pop_back();
        }
        _least.emplace_back(_count, gain);
        while (_least.front().first + _ahead < _count) {
            _least.pop_front();
        }
    }

    std::size_t _ahead;
    float _release;
    float _ceiling;
    float _released = 1;
    std::vector<std::pair<float, float>> _delayed;
    std::vector<float> _wanted;
    double _sum = static_cast<double>(_ahead + 1);
    std::deque<std::pair<std::size_t, float>> _least;
    std::size_t _wantedAt = 0;
    std::size_t _delayedAt = 0;
    std::size_t _count = 0;
};

Mixer::Mixer(std::filesystem::path soundFolder)
    : _folder(std::move(soundFolder)), _limiter(std::make_unique<Limiter>()) {}

Mixer::~Mixer() = default;

void Mixer::Play(PlayingId id, const std::string& file, bool background, float gain, bool loop, double secondsIn,
                 EffectKind kind) {
    // A file is read apart from the voices' lock, so that the speaker's thread never waits on a disk.
    auto clip = Load(file);
    const std::lock_guard lock(_lock);
    if (!clip || _voices.size() >= kMostVoices) {
        return;
    }
    if (!background && !loop) {
        if (!GiveWay([&clip](const Voice& voice) { return voice.clip == clip; }, kMostOfOneSound) ||
            (kind != EffectKind::Other &&
             !GiveWay([kind](const Voice& voice) { return voice.kind == kind; }, kMostOfOneKind))) {
            return;
        }
    } else if (!loop && !GiveWay([](const Voice& voice) { return voice.music; }, kMostBackgroundNotes)) {
        return;
    }
    double position = secondsIn * kSampleRate;
    if (loop) {
        position = std::fmod(position, static_cast<double>(clip->size()));
    }
    // A cue that begins under a hit begins out of its way.
    const float way = kind == EffectKind::Cue && ImpactPlays() ? Gain(kMakeWayDecibels) : 1;
    _voices.push_back({.id = id,
                       .clip = std::move(clip),
                       .music = background,
                       .loop = loop,
                       .kind = kind,
                       .position = position,
                       .gain = gain,
                       .targetGain = gain,
                       .way = way,
                       .wayTarget = way});
}

void Mixer::PlayRecording(PlayingId id, std::shared_ptr<const Recording> recording, float gain, bool loop) {
    const std::lock_guard lock(_lock);
    if (_voices.size() < kMostVoices && recording->Length() > 0) {
        _voices.push_back(
            {.id = id, .recording = std::move(recording), .loop = loop, .gain = gain, .targetGain = gain});
    }
}

void Mixer::SetGain(PlayingId id, float gain) {
    const std::lock_guard lock(_lock);
    if (Voice* voice = Find(id)) {
        voice->targetGain = gain;
    }
}

void Mixer::FadeOut(PlayingId id, float seconds) {
    const std::lock_guard lock(_lock);
    if (Voice* voice = Find(id)) {
        voice->fadeStep = 1 / std::max(1.0f, seconds * kSampleRate);
    }
}

bool Mixer::IsPlaying(PlayingId id) const {
    const std::lock_guard lock(_lock);
    return Find(id) != nullptr;
}

void Mixer::SetPaused(bool paused) {
    const std::lock_guard lock(_lock);
    _paused = paused;
}

void Mixer::Render(std::span<float> output) {
    const std::lock_guard lock(_lock);
    std::ranges::fill(output, 0.0f);
    if (_paused) {
        return;
    }
    _music.assign(output.size(), 0.0f);
    _effects.assign(output.size(), 0.0f);
    _room.resize(output.size());
    MixVoices(_music, _effects);
    MakeRoom(_music, _effects);
    const float master = Gain(kMasterGainDecibels);
    for (std::size_t index = 0; index < output.size(); ++index) {
        const Limiter::Out out = _limiter->Next(_music[index] * master, _effects[index] * master);
        output[index] = out.music + out.effects;
        if (_capture && _capture->output.size() < _mostCaptured) {
            Capture& capture = *_capture;
            if (capture.output.size() % Capture::kBlockSamples == 0) {
                capture.limiting.push_back(0);
                capture.room.push_back(0);
                capture.musicGain.push_back(0);
            }
            capture.output.push_back(output[index]);
            capture.music.push_back(out.music);
            capture.effects.push_back(out.effects);
            capture.limiting.back() = std::min(capture.limiting.back(), Decibels(out.gain));
            capture.room.back() = std::min(capture.room.back(), Decibels(_room[index]));
            capture.musicGain.back() = std::min(capture.musicGain.back(), Decibels(out.gain * _room[index]));
        }
    }
}

void Mixer::StartCapture(double mostSeconds) {
    const std::lock_guard lock(_lock);
    _capture.emplace();
    _mostCaptured = static_cast<std::size_t>(mostSeconds * kSampleRate);
}

bool Mixer::IsCapturing() const {
    const std::lock_guard lock(_lock);
    return _capture.has_value();
}

void Mixer::NoteStart(const std::string& category) {
    const std::lock_guard lock(_lock);
    if (_capture) {
        _capture->starts.emplace_back(_capture->output.size(), category);
    }
}

Capture Mixer::TakeCapture() {
    const std::lock_guard lock(_lock);
    Capture taken = std::move(_capture).value_or(Capture{});
    _capture.reset();
    return taken;
}

std::shared_ptr<const std::vector<float>> Mixer::Load(const std::string& file) {
    const std::lock_guard lock(_clipsLock);
    const auto [entry, added] = _clips.try_emplace(file);
    if (added) {
        // A made sound is a file like any other: it must be a regular one.
        std::error_code error;
        const std::optional<std::string> bytes = ReadRegularFile(_folder / file, error);
        if (auto samples = bytes ? DecodeWave(*bytes) : std::vector<float>(); !samples.empty()) {
            entry->second = std::make_shared<const std::vector<float>>(std::move(samples));
        } else {
            Log::Error("Cannot load the sound {}: {}", file, bytes ? "it holds no samples" : error.message());
        }
    }
    return entry->second;
}

template <class Test>
bool Mixer::GiveWay(Test test, int most) {
    int playing = 0;
    Voice* oldest = nullptr;
    for (Voice& voice : _voices) {
        if (test(voice) && !voice.loop && voice.fadeStep == 0) {
            oldest = oldest ? oldest : &voice;
            ++playing;
        }
    }
    if (playing < most) {
        return true;
    }
    // Two that begin together are heard as one, and their onsets would only add up.
    if (oldest->position < kTogetherSeconds * kSampleRate) {
        return false;
    }
    oldest->fadeStep = 1 / (kGiveWaySeconds * kSampleRate);
    return true;
}

void Mixer::MixVoices(std::span<float> music, std::span<float> effects) {
    const bool impactPlays = ImpactPlays();
    for (Voice& voice : _voices) {
        if (voice.kind == EffectKind::Cue) {
            voice.wayTarget = impactPlays ? Gain(kMakeWayDecibels) : 1;
        }
        voice.AddTo(voice.music ? music : effects);
    }
    std::erase_if(_voices, [](const Voice& voice) { return voice.HasEnded(); });
}

// The effects' level is followed block by block, and the music's gain moves smoothly towards the room that it leaves.
void Mixer::MakeRoom(std::span<float> music, std::span<const float> effects) {
    const float levelShare = FollowShare(kLevelSeconds, kRoomBlock);
    const float deepest = Gain(kDeepestRoomDecibels);
    for (std::size_t start = 0; start < music.size(); start += kRoomBlock) {
        const std::size_t count = std::min(kRoomBlock, music.size() - start);
        float square = 0;
        for (const float sample : effects.subspan(start, count)) {
            square += sample * sample;
        }
        _effectsLevel += (square / static_cast<float>(count) - _effectsLevel) * levelShare;
        const float over = 10 * std::log10(std::max(_effectsLevel, 1e-12f)) - kRoomThresholdDecibels;
        const float wanted = std::max(deepest, Gain(-std::max(0.0f, over) * kRoomPerDecibel));
        const float from = _roomGain;
        if (wanted < _roomGain) {
            _heldSeconds = 0;
            _roomGain += (wanted - _roomGain) * FollowShare(kRoomAttackSeconds, count);
        } else if ((_heldSeconds += static_cast<float>(count) / kSampleRate) > kRoomHoldSeconds) {
            _roomGain += (wanted - _roomGain) * FollowShare(kRoomReleaseSeconds, count);
        }
        for (std::size_t index = 0; index < count; ++index) {
            _room[start + index] =
                std::lerp(from, _roomGain, static_cast<float>(index + 1) / static_cast<float>(count));
            music[start + index] *= _room[start + index];
        }
    }
}

bool Mixer::ImpactPlays() const {
    return std::ranges::any_of(
        _voices, [](const Voice& voice) { return voice.kind == EffectKind::Impact && voice.fadeStep == 0; });
}

Mixer::Voice* Mixer::Find(PlayingId id) {
    const auto found = std::ranges::find(_voices, id, &Voice::id);
    return found == _voices.end() ? nullptr : &*found;
}

const Mixer::Voice* Mixer::Find(PlayingId id) const {
    const auto found = std::ranges::find(_voices, id, &Voice::id);
    return found == _voices.end() ? nullptr : &*found;
}

}  // namespace Engine
