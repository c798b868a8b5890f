#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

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
    void SetGain(PlayingId id, float gain);
    void FadeOut(PlayingId id, float seconds);
    bool IsPlaying(PlayingId id) const;
    void SetPaused(bool paused);

private:
    using Chunk = std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)>;

    Mix_Chunk* Load(const std::string& file);
    // Negative if it has none.
    int ChannelOf(PlayingId id) const;

    std::filesystem::path _folder;
    std::map<std::string, Chunk> _chunks;
    std::array<PlayingId, 32> _channels{};
};

}  // namespace Engine
