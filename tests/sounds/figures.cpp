/*
 * Turns made sounds into numbers that tests can hold to limits. `ReadMade` pairs the recipes with
 * their wave files, and `Measure` derives loudness, peak and tone figures from such a pair. The
 * other measures rest on `PowerSpectra`, which cuts a sound into overlapping windowed frames, and
 * they differ in how they sum its bins. Silent or empty sounds are carried through by small floors
 * under the logarithms and divisions.
 */
#include "tests/sounds/figures.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <memory>
#include <numbers>
#include <numeric>

#include <kiss_fftr.h>

#include "engine/core/text.h"
#include "tools/sound_maker/loudness.h"

namespace SoundFigures {
namespace {

constexpr float kSpeakerHertz = 350;
constexpr float kHighsHertz = 4000;

// A partial is the few bins that a Hann window spreads one tone over.
constexpr int kPartialBins = 2;

// Power spectra of frames of that many samples, each half a frame after the last, through a Hann window.
std::vector<std::vector<double>> PowerSpectra(const SoundMaker::Samples& samples, int frame = 1024) {
    // The real transform needs an even frame length. With no memory passed in, the library
    // allocates the plan in one block, which `free` releases.
    const std::unique_ptr<kiss_fftr_state, void (*)(void*)> plan(kiss_fftr_alloc(frame, 0, nullptr, nullptr),
                                                                 &std::free);
    std::vector<float> window(frame);
    // A real signal needs only the bins from 0 Hz to half the sample rate: 513 for a frame of
    // 1024.
    std::vector<kiss_fft_cpx> spectrum(frame / 2 + 1);
    std::vector<std::vector<double>> spectra;
    // The lower bound of 1 gives even an empty sound one frame of zeros, so callers may use
    // `front()`. The last frames are filled up with zeros: 1025 samples start frames at 0, 512 and
    // 1024.
    for (size_t start = 0; start < std::max<size_t>(samples.size(), 1); start += frame / 2) {
        for (int index = 0; index < frame; ++index) {
            // Dividing by `frame`, not `frame - 1`, makes two windows half a frame apart add up to
            // exactly 1.
            const double hann = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * index / frame);
            const size_t at = start + index;
            window[index] = at < samples.size() ? static_cast<float>(samples[at] * hann) : 0;
        }
        kiss_fftr(plan.get(), window.data(), spectrum.data());
        auto& power = spectra.emplace_back(spectrum.size());
        std::ranges::transform(spectrum, power.begin(), [](kiss_fft_cpx bin) { return bin.r * bin.r + bin.i * bin.i; });
    }
    return spectra;
}

// Finds the strongest bin anew in each frame, so a gliding tone is followed. Energies are summed
// over the frames before the division, so loud frames weigh more than quiet ones. Silence gives 0.
double StrongestPartialIn(const SoundMaker::Samples& samples, int frame) {
    double partial = 0;
    double total = 0;
    for (const std::vector<double>& power : PowerSpectra(samples, frame)) {
        const auto peak = std::ranges::max_element(power) - power.begin();
        // The range is cut at the ends of the spectrum: a peak in bin 0 takes bins 0 to 2.
        for (auto bin = std::max<ptrdiff_t>(0, peak - kPartialBins);
             bin <= std::min<ptrdiff_t>(std::ssize(power) - 1, peak + kPartialBins); ++bin) {
            partial += power[bin];
        }
        total += std::accumulate(power.begin(), power.end(), 0.0);
    }
    return total > 0 ? partial / total : 0;
}

// Maps hertz to the mel scale, on which equal steps sound about equally far apart: 0 stays 0 and
// 1000 Hz is about 1000 mel.
double Mel(double hertz) {
    return 2595 * std::log10(1 + hertz / 700);
}

}  // namespace

// Returns 26 numbers, the 13 means and then the 13 spreads. Level is part of the result: twice the
// amplitude raises each band's logarithm by ln 4, about 1.39, and so the mean of coefficient 0 by
// 1.39 times the root of 40, about 8.8.
std::vector<double> TimbreOf(const SoundMaker::Samples& samples) {
    constexpr int kBands = 40;
    constexpr int kCoefficients = 13;
    constexpr double kLowestHertz = 30;
    constexpr double kHighestHertz = 16000;
    // Frames more than this far under the loudest are its silence, not its sound.
    constexpr double kGateDecibels = -50;
    const std::vector<std::vector<double>> spectra = PowerSpectra(samples);
    const double binHertz = static_cast<double>(SoundMaker::kSampleRate) / (2 * (spectra.front().size() - 1));
    // Forty overlapping triangles need 42 edges, evenly spaced in mel: band b rises from edge b to
    // b + 1 and falls to zero at b + 2.
    std::vector<double> edges(kBands + 2);
    for (int index = 0; index < kBands + 2; ++index) {
        edges[index] = Mel(kLowestHertz) + (Mel(kHighestHertz) - Mel(kLowestHertz)) * index / (kBands + 1);
    }
    double loudest = 0;
    for (const auto& power : spectra) {
        loudest = std::max(loudest, std::accumulate(power.begin(), power.end(), 0.0));
    }
    std::vector<std::vector<double>> frames;
    for (const auto& power : spectra) {
        // -50 dB is a factor of 0.00001 in power. The comparison is strict, so the loudest frame
        // stays, and a wholly silent sound keeps its frames, since 0 is not less than 0.
        if (std::accumulate(power.begin(), power.end(), 0.0) < loudest * std::pow(10, kGateDecibels / 10)) {
            continue;
        }
        std::vector<double> bands(kBands);
        for (size_t bin = 0; bin < power.size(); ++bin) {
            const double mel = Mel(static_cast<double>(bin) * binHertz);
            for (int band = 0; band < kBands; ++band) {
                // The smaller of the two slopes is the triangle's height: 1 at the middle edge,
                // 0.5 halfway up. Outside the band one of them is negative, and the bin adds
                // nothing.
                const double rise = (mel - edges[band]) / (edges[band + 1] - edges[band]);
                const double fall = (edges[band + 2] - mel) / (edges[band + 2] - edges[band + 1]);
                bands[band] += power[bin] * std::max(0.0, std::min(rise, fall));
            }
        }
        auto& cepstrum = frames.emplace_back(kCoefficients);
        for (int coefficient = 0; coefficient < kCoefficients; ++coefficient) {
            for (int band = 0; band < kBands; ++band) {
                // A cosine transform of the log energies. The 1e-10 keeps an empty band from
                // giving minus infinity.
                cepstrum[coefficient] +=
                    std::log(bands[band] + 1e-10) * std::cos(std::numbers::pi * coefficient * (band + 0.5) / kBands);
            }
            // Scales the transform to be orthonormal, so distances between cepstra equal those
            // between the log band energies, as far as 13 coefficients hold them.
            cepstrum[coefficient] *= std::sqrt((coefficient == 0 ? 1.0 : 2.0) / kBands);
        }
    }
    std::vector<double> features(2 * kCoefficients);
    for (int coefficient = 0; coefficient < kCoefficients; ++coefficient) {
        double sum = 0;
        double square = 0;
        for (const auto& cepstrum : frames) {
            sum += cepstrum[coefficient];
            square += cepstrum[coefficient] * cepstrum[coefficient];
        }
        const auto count = static_cast<double>(std::max<size_t>(frames.size(), 1));
        features[coefficient] = sum / count;
        // The spread is the root of the mean square less the squared mean: 1 and 3 give 5 - 4, so
        // 1. For equal values rounding can push the difference just below 0, where the root would
        // be NaN.
        features[kCoefficients + coefficient] = std::sqrt(std::max(0.0, square / count - std::pow(sum / count, 2)));
    }
    return features;
}

// Euclidean distance. `other` must be at least as long as `one`, whose length sets the loop.
double Distance(const std::vector<double>& one, const std::vector<double>& other) {
    double square = 0;
    for (size_t index = 0; index < one.size(); ++index) {
        square += std::pow(one[index] - other[index], 2);
    }
    return std::sqrt(square);
}

double ShareUnder(const SoundMaker::Samples& samples, double hertz) {
    double under = 0;
    // Gathers only the bins at or above `hertz`, so the divisor at the end has to add `under` back
    // in.
    double total = 0;
    for (const auto& power : PowerSpectra(samples)) {
        const double binHertz = static_cast<double>(SoundMaker::kSampleRate) / (2 * (power.size() - 1));
        for (size_t bin = 0; bin < power.size(); ++bin) {
            (static_cast<double>(bin) * binHertz < hertz ? under : total) += power[bin];
        }
    }
    return under / std::max(under + total, 1e-30);
}

double AliasOver(const SoundMaker::Samples& made, const SoundMaker::Samples& reference, double hertz) {
    const std::vector<std::vector<double>> spectra = PowerSpectra(made);
    const std::vector<std::vector<double>> references = PowerSpectra(reference);
    double alias = 0;
    double total = 0;
    // Frames are compared by position, so both sounds must start at the same moment. Frames that
    // only one of them has are left out.
    for (size_t frame = 0; frame < std::min(spectra.size(), references.size()); ++frame) {
        const std::vector<double>& power = spectra[frame];
        const double binHertz = static_cast<double>(SoundMaker::kSampleRate) / (2 * (power.size() - 1));
        for (size_t bin = 0; bin < power.size(); ++bin) {
            total += power[bin];
            if (static_cast<double>(bin) * binHertz >= hertz) {
                // Only the excess counts: with 2 in the reference, a bin of 5 adds 1 and a bin of
                // 3 adds nothing.
                alias += std::max(0.0, power[bin] - 2 * references[frame][bin]);
            }
        }
    }
    // The floors keep the logarithm finite: no excess at a total of 1 reads -300 dB, and two
    // silent sounds read 0 dB.
    return 10 * std::log10(std::max(alias, 1e-30) / std::max(total, 1e-30));
}

// Skips a header of fixed size and takes the rest as 16-bit samples in the machine's byte order. A
// file that cannot be opened gives an empty sound.
SoundMaker::Samples ReadWave(const std::filesystem::path& file) {
    constexpr size_t kHeaderBytes = 44;
    std::ifstream stream(file, std::ios::binary);
    stream.seekg(kHeaderBytes);
    SoundMaker::Samples samples;
    for (int16_t sample = 0; stream.read(reinterpret_cast<char*>(&sample), sizeof sample);) {
        // Dividing by 32768 maps -32768 to exactly -1 and keeps 32767 just under 1.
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
        // The waves of games/shooter/x.sounds.yaml lie in the folder games/shooter/x below `made`,
        // under the recipe's key in lower case: `Play_UI_Click` is play_ui_click.wav.
        const auto folder =
            made / Engine::ReplaceAll(std::filesystem::relative(path, data).string(), ".sounds.yaml", "");
        const Engine::DataNode recipes = Engine::DataNode::Load(path);
        for (const Engine::DataNode& node : recipes.Entries()) {
            // Entries that give no recipe are passed over.
            if (auto recipe = SoundMaker::ReadRecipe(node, instruments)) {
                all.push_back({node.Key(), std::filesystem::relative(path, data).parent_path().string(), *recipe,
                               ReadWave(folder / (Engine::ToLower(node.Key()) + ".wav"))});
            }
        }
    }
    // Sorts by category alone. The order within a category is not fixed, as neither the folder
    // walk nor this sort promises one.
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
    // Both sides go through the same measure, so their difference is the filter's doing alone. A
    // loss is positive here, while `highs` below is subtracted the other way round and is normally
    // negative.
    figures.speakerLoss = figures.loudness - loudnessOf(SoundMaker::HighPassed(heard, kSpeakerHertz));
    figures.strongestPartial = StrongestPartial(made.samples);
    figures.range = whole.range;
    figures.highs = loudnessOf(SoundMaker::HighPassed(heard, kHighsHertz, 4)) - figures.loudness;
    float peak = 0;
    for (const float sample : made.samples) {
        peak = std::max(peak, std::abs(sample));
    }
    // Peak and loudness are both taken from the samples as made, not as heard. A peak of 0.5 is
    // about -6 dBFS, so over -20 the crest is 14. The floor reads silence as -120 dBFS.
    figures.crest = 20 * std::log10(std::max(peak, 1e-6f)) - figures.aloneMax;
    return figures;
}

double StrongestPartial(const SoundMaker::Samples& samples) {
    // Short frames follow a tone that glides; long ones tell a low tone from its harmonics.
    return std::max(StrongestPartialIn(samples, 512), StrongestPartialIn(samples, 4096));
}

}  // namespace SoundFigures
