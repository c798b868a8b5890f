#include <fstream>
#include <numeric>

#include <gtest/gtest.h>

#include "engine/audio/audio.h"
#include "engine/audio/sound_catalog.h"
#include "engine/scene/world.h"

namespace {

const std::filesystem::path kSoundFolder = ZORVIK_BUILD_FOLDER "/sounds";
constexpr size_t kHeaderBytes = 44;

std::vector<double> ReadSamples(const std::string& file) {
    std::ifstream stream(kSoundFolder / file, std::ios::binary);
    stream.seekg(kHeaderBytes);
    std::vector<double> samples;
    for (int16_t sample = 0; stream.read(reinterpret_cast<char*>(&sample), sizeof sample);) {
        samples.push_back(sample / 32768.0);
    }
    return samples;
}

double SteepestStep(std::span<const double> samples) {
    double steepest = 0;
    for (size_t index = 1; index < samples.size(); ++index) {
        steepest = std::max(steepest, std::abs(samples[index] - samples[index - 1]));
    }
    return steepest;
}

TEST(MadeSounds, NoneIsSilentClipsOrClicks) {
    Engine::DataFiles data(ZORVIK_DATA_FOLDER);
    const Engine::SoundCatalog catalog(data);
    ASSERT_TRUE(catalog.Find("Play_UI_Click"));
    for (const auto& [name, entry] : catalog.Entries()) {
        if (entry.file.empty()) {
            continue;
        }
        SCOPED_TRACE(name);
        const std::vector<double> samples = ReadSamples(entry.file);
        constexpr size_t kNearSeam = 200;
        ASSERT_GT(samples.size(), kNearSeam);
        const auto [lowest, highest] = std::ranges::minmax(samples);
        EXPECT_GT(std::max(highest, -lowest), 0.02);
        EXPECT_LT(std::max(highest, -lowest), 0.75);
        EXPECT_NEAR(std::accumulate(samples.begin(), samples.end(), 0.0) / samples.size(), 0, 0.03);
        if (entry.loop) {
            // The step from its end to its start is no steeper than those around it.
            const std::span all(samples);
            const double around = std::max(SteepestStep(all.first(kNearSeam)), SteepestStep(all.last(kNearSeam)));
            EXPECT_LE(std::abs(samples.front() - samples.back()), around * 1.5 + 0.002);
        } else {
            EXPECT_NEAR(samples.front(), 0, 0.01);
            EXPECT_NEAR(samples.back(), 0, 0.01);
        }
    }
}

TEST(MadeSounds, TheSpeakerLoadsAndPlaysThem) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Engine::World world({.dataRoot = ZORVIK_DATA_FOLDER});
    auto& audio = world.Use<Engine::Audio>();
    ASSERT_TRUE(audio.OpenSpeaker(kSoundFolder));
    const Engine::PlayingId id = audio.Post("Play_UI_Success");
    audio.SetSuspended(true);
    world.RunFrame();
    EXPECT_TRUE(audio.IsPlaying(id));
}

TEST(MadeSounds, WithoutADeviceTheAppRunsSilent) {
    setenv("SDL_AUDIODRIVER", "none-such", 1);
    Engine::World world({.dataRoot = ZORVIK_DATA_FOLDER});
    auto& audio = world.Use<Engine::Audio>();
    EXPECT_FALSE(audio.OpenSpeaker(kSoundFolder));
    EXPECT_NE(audio.Post("Play_UI_Click"), 0u);
}

}  // namespace
