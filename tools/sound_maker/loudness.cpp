/*
 * Measures loudness in the manner of ITU-R BS.1770: samples are weighted by two filters, squared
 * and averaged over sliding windows, and the quiet windows are gated out. Measure runs this chain
 * and gives the loudest moment, the loudness of the whole and its range. AsHeard prepares a sound
 * as a player would meet it, and HeardLoudness picks the figure that suits it. The remaining
 * functions are a high-pass filter and a check of how far a sound has died away at its end.
 */
#include "tools/sound_maker/loudness.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace SoundMaker {
namespace {

constexpr double kSilent = -70;
constexpr double kMomentSeconds = 0.4;
constexpr double kStretchSeconds = 3;
constexpr double kHopSeconds = 0.1;
constexpr double kMaxHopSeconds = 0.01;

// A second-order filter with its coefficients scaled so that a0 is 1. It remembers the last two
// inputs and outputs, so one instance serves one stream, in order, from its start.
struct Biquad {
    double b0, b1, b2, a1, a2;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;

    double Next(double x) {
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        // The older value must be moved on before the newer one is overwritten.
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }
};

double Prewarped(double hertz) {
    // The bilinear transform bends frequencies; the tangent makes up for it, so that the corner
    // falls exactly at `hertz`, which must lie below half the sample rate.
    return std::tan(std::numbers::pi * hertz / kSampleRate);
}

Biquad HighPass(double hertz, double q) {
    const double k = Prewarped(hertz);
    const double norm = 1 + k / q + k * k;
    return {1 / norm, -2 / norm, 1 / norm, 2 * (k * k - 1) / norm, (1 - k / q + k * k) / norm};
}

// The head's boost of the highs, then the cut of the lows, as the standard's analogue prototypes give them.
std::vector<double> KWeighted(const Samples& samples) {
    const double k = Prewarped(1681.974450955533);
    const double q = 0.7071752369554196;
    const double high = std::pow(10, 3.999843853973347 / 20);
    const double band = std::pow(high, 0.4996667741545416);
    const double norm = 1 + k / q + k * k;
    Biquad shelf{(high + band * k / q + k * k) / norm, 2 * (k * k - high) / norm, (high - band * k / q + k * k) / norm,
                 2 * (k * k - 1) / norm, (1 - k / q + k * k) / norm};
    Biquad lowCut = HighPass(38.13547087602444, 0.5003270373238773);
    // The standard gives this stage the plain numerator 1, -2, 1, so the scaling by the norm that
    // HighPass did is undone here.
    lowCut.b0 = 1;
    lowCut.b1 = -2;
    lowCut.b2 = 1;
    std::vector<double> weighted;
    weighted.reserve(samples.size());
    for (const float sample : samples) {
        weighted.push_back(lowCut.Next(shelf.Next(sample)));
    }
    return weighted;
}

double Lufs(double meanSquare) {
    // Silence has no logarithm, so it gets a finite value far below kSilent, which the gate then
    // drops.
    return meanSquare > 0 ? -0.691 + 10 * std::log10(meanSquare) : -200;
}

size_t SamplesIn(double seconds) {
    return static_cast<size_t>(std::llround(seconds * kSampleRate));
}

// The mean square of each window. A sound that is not a loop is followed by silence, so that a short one fills part
// of one window; a loop wraps round.
std::vector<double> Windows(const std::vector<double>& weighted, double seconds, double hopSeconds, bool isLoop) {
    const size_t window = SamplesIn(seconds);
    const size_t hop = SamplesIn(hopSeconds);
    const size_t size = weighted.size();
    std::vector<double> squares(size);
    std::ranges::transform(weighted, squares.begin(), [](double value) { return value * value; });
    const auto squareAt = [&](size_t index) {
        // The remainder lets a window longer than a loop go round it several times. It needs at
        // least one sample, which Measure makes sure of.
        return isLoop ? squares[index % size] : index < size ? squares[index] : 0;
    };
    // Round a loop, one at each hop; along a sound, one at each hop while a whole window fits, and at least one.
    const size_t starts = isLoop ? std::max<size_t>(1, size / hop) : size <= window ? 1 : (size - window) / hop + 1;
    std::vector<double> means;
    double sum = 0;
    for (size_t index = 0; index < window; ++index) {
        sum += squareAt(index);
    }
    for (size_t start = 0; start < starts; ++start) {
        // The sum is carried from window to window by adding what enters and taking off what
        // leaves, rather than added up anew. Rounding can leave it slightly under zero, hence the
        // max.
        means.push_back(std::max(0.0, sum) / static_cast<double>(window));
        for (size_t index = start * hop; index < (start + 1) * hop; ++index) {
            sum += squareAt(index + window) - squareAt(index);
        }
    }
    return means;
}

// Those above silence, and of those the ones within `below` of their mean.
std::vector<double> Gated(const std::vector<double>& means, double below) {
    std::vector<double> heard;
    std::ranges::copy_if(means, std::back_inserter(heard), [](double mean) { return Lufs(mean) > kSilent; });
    if (heard.empty()) {
        return heard;
    }
    double total = 0;
    for (const double mean : heard) {
        total += mean;
    }
    // The mean is taken of the energies, not of the decibels. Windows at -20 and -40 average about
    // -23, so with `below` at 10 the threshold is -33 and the quiet one goes; with 20 it is -43
    // and both stay.
    const double threshold = Lufs(total / static_cast<double>(heard.size())) - below;
    std::erase_if(heard, [&](double mean) { return Lufs(mean) <= threshold; });
    return heard;
}

}  // namespace

Loudness Measure(const Samples& samples, bool isLoop) {
    Loudness loudness{.momentaryMax = kSilent, .integrated = kSilent, .range = 0};
    if (samples.empty()) {
        return loudness;
    }
    const std::vector<double> weighted = KWeighted(samples);
    // Uses a finer hop than the other two figures, so that a short peak is not missed between
    // windows. The result never falls under kSilent, where it starts.
    for (const double mean : Windows(weighted, kMomentSeconds, kMaxHopSeconds, isLoop)) {
        loudness.momentaryMax = std::max(loudness.momentaryMax, Lufs(mean));
    }
    if (const auto blocks = Gated(Windows(weighted, kMomentSeconds, kHopSeconds, isLoop), 10); !blocks.empty()) {
        double total = 0;
        for (const double mean : blocks) {
            total += mean;
        }
        loudness.integrated = Lufs(total / static_cast<double>(blocks.size()));
    }
    // A range needs at least two stretches. Sorting the mean squares also sorts them by loudness,
    // as Lufs rises with them.
    if (auto stretches = Gated(Windows(weighted, kStretchSeconds, kHopSeconds, isLoop), 20); stretches.size() > 1) {
        std::ranges::sort(stretches);
        const auto at = [&](double share) {
            return Lufs(stretches[static_cast<size_t>(std::lround(share * static_cast<double>(stretches.size() - 1)))]);
        };
        // The extremes are left out: of 21 stretches, sorted and counted from 0, it compares
        // number 19 with number 2.
        loudness.range = at(0.95) - at(0.1);
    }
    return loudness;
}

Samples HighPassed(const Samples& samples, float hertz, int poles) {
    Samples filtered = samples;
    // Each pass adds two poles, so 4 poles make two passes, and an odd number is rounded down. The
    // filter is made anew for each pass, so that it starts without the memory of the last one.
    for (int pass = 0; pass < poles / 2; ++pass) {
        Biquad filter = HighPass(hertz, std::numbers::sqrt2 / 2);
        for (float& sample : filtered) {
            sample = static_cast<float>(filter.Next(sample));
        }
    }
    return filtered;
}

Samples Repeated(const Samples& samples, double perSecond, double seconds) {
    // The extra length makes room for a copy that starts just before the end. Copies that overlap
    // are added up without clipping.
    Samples stream(SamplesIn(seconds) + samples.size());
    // At 4 a second for 2 seconds there are 8 copies, from 0 to 1.75. `perSecond` must be above
    // zero for the loop to advance, which AsHeard checks.
    for (double start = 0; start < seconds; start += 1 / perSecond) {
        const size_t offset = SamplesIn(start);
        for (size_t index = 0; index < samples.size(); ++index) {
            stream[offset + index] += samples[index];
        }
    }
    return stream;
}

Samples AsHeard(const Samples& samples, const Recipe& recipe) {
    constexpr double kStreamSeconds = 2;
    const double perSecond = recipe.category->firedPerSecond;
    return perSecond > 0 ? Repeated(samples, perSecond, kStreamSeconds) : samples;
}

double HeardLoudness(const Samples& heard, const Recipe& recipe) {
    const Loudness loudness = Measure(heard, recipe.loop);
    // Music is judged by its whole length, other sounds by their loudest moment.
    return recipe.music ? loudness.integrated : loudness.momentaryMax;
}

double EndUnderLoudest(const Samples& samples) {
    // A hundredth of a second, or the whole sound if that is shorter.
    const size_t window = std::min(samples.size(), static_cast<size_t>(kSampleRate / 100));
    std::vector<double> sums(samples.size() + 1);
    for (size_t index = 0; index < samples.size(); ++index) {
        // Running totals: the energy of a window is the difference of two entries, whatever its
        // length.
        sums[index + 1] = sums[index] + static_cast<double>(samples[index]) * samples[index];
    }
    double loudest = 0;
    for (size_t end = window; end <= samples.size(); ++end) {
        loudest = std::max(loudest, sums[end] - sums[end - window]);
    }
    const double last = sums.back() - sums[samples.size() - window];
    // In decibels, and never above 0, since the last window is among those compared: a hundredth
    // of the loudest energy gives -20. The floor avoids a logarithm of zero and a division by it,
    // so complete silence or an empty sound gives 0.
    return 10 * std::log10(std::max(last, 1e-30) / std::max(loudest, 1e-30));
}

}  // namespace SoundMaker
