#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Engine {

class Recording;
using PlayingId = std::uint32_t;

// What an effect is to the mixer: of cues and of impacts, only one plays at a time.
enum class EffectKind { Other, Cue, Impact };

// What the speaker played while it was taken down, sample by sample, and the two halves of it.
struct Capture {
    static constexpr int kSampleRate = 44100;
    static constexpr std::size_t kBlockSamples = kSampleRate * 4 / 10;

    std::vector<float> output;    // What the speaker got, from -1 to 1.
    std::vector<float> music;     // The music in it, as heard: made room for, and through the master stage.
    std::vector<float> effects;   // All the rest, so that the two add up to the output.
    std::vector<float> limiting;  // The master limiter's deepest cut in dB, 0 or less, in each block of 400 ms.
    // The music's deepest gain in each block, in dB under its free level: the room that it makes for the effects, and
    // that with the limiter's cut.
    std::vector<float> room;
    std::vector<float> musicGain;
    // Where each sound began, in samples, with its category.
    std::vector<std::pair<std::size_t, std::string>> starts;

    // A mono 16-bit WAVE file of the output. False if it cannot be written.
    bool WriteWave(const std::filesystem::path& file) const;
};

// Mixes what plays into what the speaker gets. The music makes room under dense effects, and a look-ahead limiter
// keeps the sum under its ceiling. The speaker's thread and a capture on the stepped clock both pull from it, so
// every call is safe from either side.
class Mixer {
public:
    static constexpr int kSampleRate = Capture::kSampleRate;
    // The limiter's ceiling, a dB under full scale, so that no conversion after it ever clips.
    static constexpr float kCeilingDecibels = -1;
    // The whole mix is brought up by this before the limiter, as far as the effects' peaks allow with the limiter
    // seldom working.
    static constexpr float kMasterGainDecibels = 2.5f;
    // The most that the background is turned down while effects play, in dB.
    static constexpr float kDeepestRoomDecibels = -4;
    // While an impact plays, cues make way for it as the music does for the effects, turned down by this, so that the
    // two do not stack into a peak that the limiter must hold and the hit is heard over the cue.
    static constexpr float kMakeWayDecibels = -6;

    explicit Mixer(std::filesystem::path soundFolder);
    ~Mixer();

    // With no such file, or every voice busy, the sound is left out. Music, and what plays under the play with it,
    // makes room for the rest, and cues for an impact. A new effect takes the place of the oldest one of the same
    // sound, or of the oldest cue or impact, where too many already play, and a background sound that is not a loop
    // that of the oldest such; one that would begin with the one it replaces is left out.
    void Play(PlayingId id, const std::string& file, bool background, float gain, bool loop, double secondsIn = 0,
              EffectKind kind = EffectKind::Other);
    // As it stands whenever the mixer comes to it, resampled to the speaker's rate.
    void PlayRecording(PlayingId id, std::shared_ptr<const Recording> recording, float gain, bool loop);
    void SetGain(PlayingId id, float gain);
    void FadeOut(PlayingId id, float seconds);
    bool IsPlaying(PlayingId id) const;
    void SetPaused(bool paused);

    // The next samples that the speaker plays.
    void Render(std::span<float> output);

    // Takes down what is rendered from now on, up to that many seconds, until taken.
    void StartCapture(double mostSeconds);
    bool IsCapturing() const;
    void NoteStart(const std::string& category);
    Capture TakeCapture();

private:
    struct Voice;
    class Limiter;

    std::shared_ptr<const std::vector<float>> Load(const std::string& file);
    // Makes room for one more of those that pass the test; false where the new one should be left out instead.
    template <class Test>
    bool GiveWay(Test test, int most);
    // Whether an impact plays that is not giving way to another, for which cues make way.
    bool ImpactPlays() const;
    void MixVoices(std::span<float> music, std::span<float> effects);
    void MakeRoom(std::span<float> music, std::span<const float> effects);
    Voice* Find(PlayingId id);
    const Voice* Find(PlayingId id) const;

    mutable std::mutex _lock;
    std::filesystem::path _folder;
    std::mutex _clipsLock;
    std::map<std::string, std::shared_ptr<const std::vector<float>>> _clips;
    std::vector<Voice> _voices;
    std::unique_ptr<Limiter> _limiter;
    // The two halves of what is being rendered, kept from one call to the next so that the speaker's thread does not
    // allocate.
    std::vector<float> _music;
    std::vector<float> _effects;
    std::vector<float> _room;  // The room's gain on each sample of the music.
    float _effectsLevel = 0;   // The effects' mean square, followed.
    float _roomGain = 1;       // What the music is turned down by.
    float _heldSeconds = 0;    // How long the room has been kept since the effects last asked for more.
    bool _paused = false;
    std::optional<Capture> _capture;
    std::size_t _mostCaptured = 0;
};

}  // namespace Engine
