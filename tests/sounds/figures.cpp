#include "tests/sounds/figures.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <memory>
#include <numbers>

#include <kiss_fftr.h>

#include "engine/core/text.h"
#include "tools/sound_maker/loudness.h"

namespace SoundFigures {
namespace {

constexpr float kSpeakerHertz = 350;
constexpr float kHighsHertz = 4000;

// A partial is the few bins that a Hann window spreads one tone over.
constexpr int kPartialBins = 2;

double StrongestPartialIn(const SoundMaker::Samples& samples, int frame) {
    const std::unique_ptr<kiss_fftr_state, void (*)(void*)> plan(kiss_fftr_alloc(frame, 0, nullptr, nullptr),
                                                                 &std::free);
    std::vector<float> window(frame);
    std::vector<kiss_fft_cpx> spectrum(frame / 2 + 1);
    std::vector<double> power(spectrum.size());
    double partial = 0;
    double total = 0;
    for (size_t start = 0; start < std::max<size_t>(samples.size(), 1); start += frame / 2) {
        for (int index = 0; index < frame; ++index) {
            const double hann = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * index / frame);
            const size_t at = start + index;
            window[index] = at < samples.size() ? static_cast<float>(samples[at] * hann) : 0;
        }
        kiss_fftr(plan.get(), window.data(), spectrum.data());
        std::ranges::transform(spectrum, power.begin(), [](kiss_fft_cpx bin) { return bin.r * bin.r + bin.i * bin.i; });
        const auto peak = std::ranges::max_element(power) - power.begin();
        for (auto bin = std::max<ptrdiff_t>(0, peak - kPartialBins);
             bin <= std::min<ptrdiff_t>(std::ssize(power) - 1, peak + kPartialBins); ++bin) {
            partial += power[bin];
        }
        for (const double value : power) {
            total += value;
        }
    }
    return total > 0 ? partial / total : 0;
}

}  // namespace

SoundMaker::Samples ReadWave(const std::filesystem::path& file) {
    constexpr size_t kHeaderBytes = 44;
    std::ifstream stream(file, std::ios::binary);
    stream.seekg(kHeaderBytes);
    SoundMaker::Samples samples;
    for (int16_t sample = 0; stream.read(reinterpret_cast<char*>(&sample), sizeof sample);) {
        samples.push_back(static_cast<float>(sample) / 32768);
    }
    return samples;
}

std::vector<Made> ReadMade(const std::filesystem::path& data, const std::filesystem::path& made) {
    const Engine::DataNode instruments = Engine::DataNode::Load(data / "../tools/sound_maker/instruments.yaml");
    std::vector<Made> all;
    for (const auto& file : std::filesystem::recursive_directory_iterator(data)) {
        const std::string path = file.path().string();
        if (!path.ends_with(".sounds.yaml")) {
            continue;
        }
        const auto folder =
            made / Engine::ReplaceAll(std::filesystem::relative(path, data).string(), ".sounds.yaml", "");
        const Engine::DataNode recipes = Engine::DataNode::Load(path);
        for (const Engine::DataNode& node : recipes.Entries()) {
            if (auto recipe = SoundMaker::ReadRecipe(node, instruments)) {
                all.push_back({node.Key(), *recipe, ReadWave(folder / (Engine::ToLower(node.Key()) + ".wav"))});
            }
        }
    }
    std::ranges::sort(all, {}, [](const Made& made) { return made.recipe.category->name; });
    return all;
}

Figures Measure(const Made& made) {
    const SoundMaker::Recipe& recipe = made.recipe;
    const SoundMaker::Samples heard = SoundMaker::AsHeard(made.samples, recipe);
    const auto loudnessOf = [&](const SoundMaker::Samples& samples) {
        return SoundMaker::HeardLoudness(samples, recipe);
    };
    const SoundMaker::Loudness whole = SoundMaker::Measure(heard, recipe.loop);
    Figures figures;
    figures.seconds = static_cast<double>(made.samples.size()) / SoundMaker::kSampleRate;
    figures.loudness = loudnessOf(heard);
    figures.momentaryMax = whole.momentaryMax;
    figures.integrated = whole.integrated;
    figures.aloneMax = SoundMaker::Measure(made.samples, recipe.loop).momentaryMax;
    figures.speakerLoss = figures.loudness - loudnessOf(SoundMaker::HighPassed(heard, kSpeakerHertz));
    figures.strongestPartial = StrongestPartial(made.samples);
    figures.range = whole.range;
    figures.highs = loudnessOf(SoundMaker::HighPassed(heard, kHighsHertz, 4)) - figures.loudness;
    float peak = 0;
    for (const float sample : made.samples) {
        peak = std::max(peak, std::abs(sample));
    }
    figures.crest = 20 * std::log10(std::max(peak, 1e-6f)) - figures.aloneMax;
    return figures;
}

double StrongestPartial(const SoundMaker::Samples& samples) {
    // Short frames follow a tone that glides; long ones tell a low tone from its harmonics.
    return std::max(StrongestPartialIn(samples, 512), StrongestPartialIn(samples, 4096));
}

}  // namespace SoundFigures
