#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio.h"

struct Mix_Chunk;

namespace Engine {

// The sound device, and the made sounds that it has loaded.
class Speaker {
public:
    // Throws std::runtime_error if there is no device.
    explicit Speaker(std::filesystem::path soundFolder);
    Speaker(const Speaker&) = delete;
    Speaker& operator=(const Speaker&) = delete;
    ~Speaker();

    // With every channel busy, or no such file, the sound is left out.
    void Play(PlayingId id, const std::string& file, float gain, bool loop);
    // As it stands whenever the mixer comes to it, resampled to the speaker's rate.
    void PlayRecording(PlayingId id, std::shared_ptr<const Recording> recording, float gain, bool loop);
    void SetGain(PlayingId id, float gain);
    void FadeOut(PlayingId id, float seconds);
    bool IsPlaying(PlayingId id) const;
    void SetPaused(bool paused);

private:
    using Chunk = std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)>;

    Mix_Chunk* Load(const std::string& file);
    // Silence of that many of the speaker's samples, over which a recording is played.
    Mix_Chunk* SilenceOf(std::size_t samples);
    // Negative if it has none.
    int ChannelOf(PlayingId id) const;

    std::filesystem::path _folder;
    std::map<std::string, Chunk> _chunks;
    std::map<std::size_t, std::pair<std::vector<std::int16_t>, Chunk>> _silences;
    std::array<PlayingId, 32> _channels{};
};

}  // namespace Engine
