#include <array>
#include <cctype>
#include <chrono>
#include <fstream>
#include <limits>
#include <map>
#include <numeric>
#include <optional>
#include <ranges>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/audio/audio.h"
#include "engine/audio/mixer.h"
#include "engine/audio/sound_catalog.h"
#include "engine/core/text.h"
#include "engine/device/files.h"
#include "engine/scene/world.h"
#include "tests/sounds/figures.h"
#include "tools/sound_maker/loudness.h"
#include "tools/sound_maker/mix.h"
#include "tools/sound_maker/tone.h"

namespace {

const std::filesystem::path kSoundFolder = ZORVIK_BUILD_FOLDER "/sounds";
constexpr size_t kHeaderBytes = 44;
constexpr double kCeiling = 0.8913;  // -1 dBFS.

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
        EXPECT_LE(std::max(highest, -lowest), kCeiling);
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

double PeakOf(const SoundMaker::Samples& samples) {
    double peak = 0;
    for (const float sample : samples) {
        peak = std::max(peak, static_cast<double>(std::abs(sample)));
    }
    return peak;
}

// What limiting added, in dB under the sound, once the same sound unlimited is brought to its gain.
double DistortionOf(const SoundMaker::Samples& made, const SoundMaker::Samples& unlimited) {
    double cross = 0;
    double power = 0;
    for (size_t index = 0; index < made.size(); ++index) {
        cross += static_cast<double>(made[index]) * unlimited[index];
        power += static_cast<double>(unlimited[index]) * unlimited[index];
    }
    const double gain = cross / power;
    double residue = 0;
    for (size_t index = 0; index < made.size(); ++index) {
        residue += std::pow(made[index] - gain * unlimited[index], 2);
    }
    return 10 * std::log10(std::max(residue, 1e-30) / (gain * gain * power));
}

// The loudness of the 400 ms on either side of a loop's seam.
double StepAtTheSeam(const SoundMaker::Samples& samples) {
    const auto moment = static_cast<std::ptrdiff_t>(0.4 * SoundMaker::kSampleRate);
    const SoundMaker::Samples before(samples.end() - moment, samples.end());
    const SoundMaker::Samples after(samples.begin(), samples.begin() + moment);
    return std::abs(SoundMaker::Measure(before, false).momentaryMax - SoundMaker::Measure(after, false).momentaryMax);
}

// How far the loudest 5 ms near a loop's seam stand over the loudest elsewhere in it, in dB: a tick where it goes
// round.
double TickAtTheSeam(const SoundMaker::Samples& samples) {
    constexpr size_t kWindow = SoundMaker::kSampleRate / 200;
    constexpr size_t kNear = SoundMaker::kSampleRate * 3 / 100;
    double nearSeam = 0;
    double elsewhere = 0;
    for (size_t start = 0; start + kWindow <= samples.size(); start += kWindow / 2) {
        double square = 0;
        for (size_t index = start; index < start + kWindow; ++index) {
            square += static_cast<double>(samples[index]) * samples[index];
        }
        const bool near = start < kNear || start + kWindow + kNear > samples.size();
        (near ? nearSeam : elsewhere) = std::max(near ? nearSeam : elsewhere, square);
    }
    return 10 * std::log10(std::max(nearSeam, 1e-30) / std::max(elsewhere, 1e-30));
}

// Made again here, unlimited, to see what the sound maker's limiter did to it: gain, not shape.
TEST(MadeSounds, EachKeepsItsShape) {
    constexpr double kMostLimitingDecibels = 1;
    constexpr double kMostDistortion = -30;
    constexpr double kMostOffset = 0.002;
    constexpr double kMostSeamStep = 3;
    constexpr double kMostTick = 1;
    // The fade at its end lasts up to 0.2 s, and what lies under -60 dB of it is some of that.
    constexpr double kTailSeconds = 0.25;
    constexpr size_t kWindow = SoundMaker::kSampleRate / 100;
    constexpr double kMostSilentShare = 0.05;
    // A one-shot long enough to have a body fades out: its last 10 ms lie this far under its loudest.
    constexpr double kShortestToFade = 0.08;
    constexpr double kMostEndDecibels = -30;
    size_t unfaded = 0;
    size_t silentWindows = 0;
    size_t windows = 0;
    const auto made = SoundFigures::ReadMade(ZORVIK_DATA_FOLDER, kSoundFolder);
    fmt::print("{:<34} {:>6} {:>8} {:>10} {:>8} {:>6} {:>6}\n", "sound", "peak", "limited", "distortion", "offset",
               "seam", "end");
    for (const SoundFigures::Made& sound : made) {
        SCOPED_TRACE(sound.name);
        SoundMaker::Samples unlimited;
        const SoundMaker::Samples again = SoundMaker::Mix(sound.recipe, &unlimited);
        ASSERT_EQ(again.size(), sound.samples.size());
        const double limited = 20 * std::log10(PeakOf(unlimited) / PeakOf(sound.samples));
        const double distortion = DistortionOf(sound.samples, unlimited);
        const double offset = std::accumulate(sound.samples.begin(), sound.samples.end(), 0.0) / sound.samples.size();
        const double seam = sound.recipe.loop ? StepAtTheSeam(sound.samples) : 0;
        const double end = sound.recipe.loop ? 0 : SoundMaker::EndUnderLoudest(sound.samples);
        fmt::print("{:<34} {:>6.2f} {:>8.2f} {:>10.1f} {:>8.4f} {:>6.1f} {:>6.1f}\n", sound.name, PeakOf(sound.samples),
                   limited, distortion, offset, seam, end);
        EXPECT_LE(limited, kMostLimitingDecibels);
        EXPECT_LE(distortion, kMostDistortion);
        EXPECT_LE(std::abs(offset), kMostOffset);
        EXPECT_LE(seam, kMostSeamStep);
        if (sound.recipe.loop && !sound.recipe.music) {
            // A track's first beat may be its loudest; an ambience is even.
            const double tick = TickAtTheSeam(sound.samples);
            fmt::print("{:<34} {:+.1f} dB at its seam over its loudest elsewhere\n", sound.name, tick);
            EXPECT_LE(tick, kMostTick);
        }
        if (!sound.recipe.loop) {
            // It ends soon after it falls 60 dB under its peak, with its fade.
            const double threshold = PeakOf(sound.samples) / 1000;
            const auto last = std::ranges::find_if(sound.samples | std::views::reverse,
                                                   [&](float sample) { return std::abs(sample) > threshold; });
            EXPECT_LE(static_cast<double>(last - sound.samples.rbegin()) / SoundMaker::kSampleRate, kTailSeconds);
            if (static_cast<double>(sound.samples.size()) >= kShortestToFade * SoundMaker::kSampleRate) {
                EXPECT_LE(end, kMostEndDecibels);
                unfaded += end > kMostEndDecibels;
            }
            for (size_t start = 0; start < sound.samples.size(); start += kWindow, ++windows) {
                const auto end = sound.samples.begin() + std::min(sound.samples.size(), start + kWindow);
                silentWindows += PeakOf({sound.samples.begin() + start, end}) <= threshold;
            }
        }
    }
    // Of all the time that effects last, what lies 60 dB under their peaks.
    const double silentShare = static_cast<double>(silentWindows) / static_cast<double>(windows);
    fmt::print("one-shot time more than 60 dB under its peak: {:.1f} %, {} one-shots cut off, not faded\n",
               100 * silentShare, unfaded);
    EXPECT_LE(silentShare, kMostSilentShare);
}

SoundMaker::Samples Tone(double hertz, double decibels, double seconds) {
    SoundMaker::Samples samples(static_cast<size_t>(seconds * SoundMaker::kSampleRate));
    for (size_t index = 0; index < samples.size(); ++index) {
        samples[index] = static_cast<float>(std::pow(10, decibels / 20) *
                                            std::sin(2 * std::numbers::pi * hertz * index / SoundMaker::kSampleRate));
    }
    return samples;
}

TEST(SoundMeter, ReadsTonesAsTheStandardDoes) {
    const SoundMaker::Loudness steady = SoundMaker::Measure(Tone(997, -20, 5), false);
    EXPECT_NEAR(steady.momentaryMax, -23.01, 0.02);
    EXPECT_NEAR(steady.integrated, -23.01, 0.02);
    EXPECT_NEAR(steady.range, 0, 0.1);

    // A stretch 10 dB down spans the range and counts in the whole; silence after it does not.
    SoundMaker::Samples stepped = Tone(997, -20, 10);
    const SoundMaker::Samples quieter = Tone(997, -30, 10);
    stepped.insert(stepped.end(), quieter.begin(), quieter.end());
    EXPECT_NEAR(SoundMaker::Measure(stepped, false).range, 10, 0.1);
    const double integrated = -23.01 - 10 * std::log10(2 / 1.1);
    EXPECT_NEAR(SoundMaker::Measure(stepped, false).integrated, integrated, 0.05);
    stepped.resize(stepped.size() + 20 * SoundMaker::kSampleRate);
    EXPECT_NEAR(SoundMaker::Measure(stepped, false).integrated, integrated, 0.05);

    // The low weighting: a deep hum reads far quieter than its level, and the speaker's filter takes most of it.
    const SoundMaker::Samples hum = Tone(40, -20, 2);
    EXPECT_LT(SoundMaker::Measure(hum, false).momentaryMax, -23.01 - 0.5);
    EXPECT_LT(SoundMaker::Measure(SoundMaker::HighPassed(hum, 350), false).momentaryMax, -23.01 - 30);
}

TEST(SoundMeter, TellsABareToneFromARichOne) {
    SoundMaker::Samples glide(SoundMaker::kSampleRate / 5);
    SoundMaker::Samples saw(glide.size());
    double phase = 0;
    for (size_t index = 0; index < glide.size(); ++index) {
        const double progress = static_cast<double>(index) / static_cast<double>(glide.size());
        phase += (1500 - 1100 * progress) / SoundMaker::kSampleRate;
        glide[index] = static_cast<float>(0.5 * std::sin(2 * std::numbers::pi * phase));
        saw[index] = static_cast<float>(static_cast<double>(index) * 220 / SoundMaker::kSampleRate);
        saw[index] -= std::floor(saw[index]) + 0.5f;
    }
    EXPECT_GT(SoundFigures::StrongestPartial(glide), 0.9);
    EXPECT_GT(SoundFigures::StrongestPartial(Tone(60, -20, 0.2)), 0.9);
    EXPECT_LT(SoundFigures::StrongestPartial(saw), 0.75);
}

// How far the loudness of a track's break lies under its loudest section's; 0 without a break.
double BreakUnderLoudest(const SoundFigures::Made& made) {
    double loudest = -70;
    double quiet = loudest;
    for (const auto& [name, stretches] : made.recipe.sections) {
        SoundMaker::Samples section;
        for (const SoundMaker::Stretch& stretch : stretches) {
            const auto at = [&](double seconds) {
                return made.samples.begin() + std::min(static_cast<std::ptrdiff_t>(seconds * SoundMaker::kSampleRate),
                                                       std::ssize(made.samples));
            };
            section.insert(section.end(), at(stretch.start), at(stretch.end));
        }
        const double loudness = SoundMaker::Measure(section, false).integrated;
        loudest = std::max(loudest, loudness);
        if (name == "break") {
            quiet = loudness;
        }
    }
    return made.recipe.sections.contains("break") ? loudest - quiet : 0;
}

// Prints what each made sound measures, and holds it to its category.
TEST(MadeSounds, EachIsHeardAsItsCategoryAsks) {
    constexpr double kQuietestEffect = -30;
    constexpr double kLoudestEffect = -14;
    constexpr double kMostSpeakerLoss = 5;
    constexpr double kBareTone = 0.9;
    constexpr double kShortestWithATone = 0.05;
    constexpr double kShortestMusic = 60;
    constexpr double kLongestMusic = 80;
    constexpr double kLeastMusicRange = 6;
    constexpr double kLeastBreakUnder = 5;
    constexpr double kQuietestMusicHighs = -22;
    constexpr double kTapRoomDecibels = 1;
    const auto made = SoundFigures::ReadMade(ZORVIK_DATA_FOLDER, kSoundFolder);
    ASSERT_GT(made.size(), 50u);
    // Loudness is of the stream for rapid fire; the band holds `heard`, which is `max`, or `whole` for music.
    fmt::print("{:<34} {:<8} {:>6} {:>6} {:>6} {:>6} {:>6} {:>7} {:>6} {:>6} {:>6}\n", "sound", "category", "length",
               "heard", "max", "whole", "loss", "partial", "range", "highs", "crest");
    std::vector<double> music;
    for (const SoundFigures::Made& sound : made) {
        SCOPED_TRACE(sound.name);
        const SoundFigures::Figures figures = SoundFigures::Measure(sound);
        const SoundMaker::Category& category = *sound.recipe.category;
        fmt::print("{:<34} {:<8} {:>6.2f} {:>6.1f} {:>6.1f} {:>6.1f} {:>6.1f} {:>7.2f} {:>6.1f} {:>6.1f} {:>6.1f}\n",
                   sound.name, category.name, figures.seconds, figures.loudness, figures.momentaryMax,
                   figures.integrated, figures.speakerLoss, figures.strongestPartial, figures.range, figures.highs,
                   figures.crest);
        EXPECT_GE(figures.loudness, category.quietest - 0.5);
        EXPECT_LE(figures.loudness, category.loudest + 0.5);
        EXPECT_LE(figures.speakerLoss, kMostSpeakerLoss);
        if (category.name == "ui") {
            // A tap in a menu, brought up by the mix, stays well under its limiter with what plays beside it.
            EXPECT_LE(figures.crest + figures.aloneMax + Engine::Mixer::kMasterGainDecibels,
                      Engine::Mixer::kCeilingDecibels - kTapRoomDecibels);
        }
        if (sound.recipe.music) {
            music.push_back(figures.loudness);
            EXPECT_GE(figures.seconds, kShortestMusic);
            EXPECT_LE(figures.seconds, kLongestMusic);
            EXPECT_GE(figures.range, kLeastMusicRange);
            const double breakUnder = BreakUnderLoudest(sound);
            fmt::print("{:<34} its break {:.1f} dB under its loudest section\n", sound.name, breakUnder);
            EXPECT_GE(breakUnder, kLeastBreakUnder);
            EXPECT_GE(figures.highs, kQuietestMusicHighs);
        } else {
            EXPECT_GE(figures.aloneMax, kQuietestEffect);
            EXPECT_LE(figures.aloneMax, kLoudestEffect);
            if (figures.seconds > kShortestWithATone) {
                EXPECT_LT(figures.strongestPartial, kBareTone);
            }
        }
    }
    ASSERT_FALSE(music.empty());
    EXPECT_LE(std::ranges::max(music) - std::ranges::min(music), 2);
}

// A game's explosions differ by size: a larger one lasts longer and has more of its energy under 200 Hz.
TEST(MadeSounds, ExplosionsDifferBySize) {
    constexpr double kLowHertz = 200;
    const std::array<std::string_view, 3> kSizes = {"_small", "_med", "_large"};
    std::map<std::string, std::vector<const SoundFigures::Made*>> groups;
    const auto made = SoundFigures::ReadMade(ZORVIK_DATA_FOLDER, kSoundFolder);
    for (const SoundFigures::Made& sound : made) {
        groups[sound.group].push_back(&sound);
    }
    size_t explosions = 0;
    for (const auto& [group, sounds] : groups) {
        // Past the sizes for what is no explosion.
        const auto sizeOf = [&](const SoundFigures::Made& sound) {
            const std::string name = Engine::ToLower(sound.name);
            if (name.find("expl") == std::string::npos) {
                return std::ssize(kSizes);
            }
            return std::ranges::find_if(kSizes,
                                        [&](std::string_view size) { return name.find(size) != std::string::npos; }) -
                   kSizes.begin();
        };
        for (const SoundFigures::Made* small : sounds) {
            for (const SoundFigures::Made* large : sounds) {
                if (sizeOf(*small) < sizeOf(*large) && sizeOf(*large) < std::ssize(kSizes)) {
                    SCOPED_TRACE(small->name + " and " + large->name);
                    EXPECT_LT(small->samples.size(), large->samples.size());
                    EXPECT_LT(SoundFigures::ShareUnder(small->samples, kLowHertz),
                              SoundFigures::ShareUnder(large->samples, kLowHertz));
                }
            }
        }
        for (const SoundFigures::Made* sound : sounds) {
            if (sizeOf(*sound) < std::ssize(kSizes)) {
                ++explosions;
                fmt::print("{:<34} {:.2f} s, {:.0f} % under {:.0f} Hz\n", sound->name,
                           static_cast<double>(sound->samples.size()) / SoundMaker::kSampleRate,
                           100 * SoundFigures::ShareUnder(sound->samples, kLowHertz), kLowHertz);
            }
        }
    }
    EXPECT_GE(explosions, 3u);
}

// The game whose sounds these are, such as games/shooter; the screens' and the drive modes' sounds are the app's own.
std::string GameOf(const SoundFigures::Made& sound) {
    const std::string_view group = sound.group;
    if (!group.starts_with("games/")) {
        return "app";
    }
    return std::string(group.substr(0, group.find('/', std::string_view("games/").size())));
}

// A sound's name without the number that tells its variants apart: the last part of its name where that ends in a
// digit, as in _2 or a note's _E4.
std::string StemOf(const SoundFigures::Made& sound) {
    const std::string name = Engine::ToLower(sound.name);
    const auto last = name.rfind('_');
    return last != std::string::npos && std::isdigit(static_cast<unsigned char>(name.back())) ? name.substr(0, last)
                                                                                              : name;
}

// Within a game, two effects of different names are heard as two: they lie at least half the median distance between
// any two effects apart. A track of music, heard over minutes, is no effect to tell from another. Prints each effect's
// nearest other.
TEST(MadeSounds, EachDiffersFromTheOthersOfItsGame) {
    constexpr double kLeastShareOfMedian = 0.5;
    auto made = SoundFigures::ReadMade(ZORVIK_DATA_FOLDER, kSoundFolder);
    std::erase_if(made, [](const SoundFigures::Made& sound) { return sound.recipe.music; });
    std::vector<std::vector<double>> timbres;
    std::ranges::transform(made, std::back_inserter(timbres),
                           [](const SoundFigures::Made& sound) { return SoundFigures::TimbreOf(sound.samples); });
    std::vector<double> distances;
    for (size_t one = 0; one < made.size(); ++one) {
        for (size_t other = one + 1; other < made.size(); ++other) {
            distances.push_back(SoundFigures::Distance(timbres[one], timbres[other]));
        }
    }
    ASSERT_FALSE(distances.empty());
    std::ranges::nth_element(distances, distances.begin() + std::ssize(distances) / 2);
    const double median = distances[distances.size() / 2];
    struct Nearest {
        double share = std::numeric_limits<double>::infinity();
        size_t other = 0;
    };
    std::vector<Nearest> nearest(made.size());
    for (size_t one = 0; one < made.size(); ++one) {
        for (size_t other = 0; other < made.size(); ++other) {
            if (other != one && GameOf(made[one]) == GameOf(made[other]) && StemOf(made[one]) != StemOf(made[other])) {
                const double share = SoundFigures::Distance(timbres[one], timbres[other]) / median;
                if (share < nearest[one].share) {
                    nearest[one] = {share, other};
                }
            }
        }
    }
    std::vector<size_t> order(made.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::sort(order, {}, [&](size_t index) { return std::pair(GameOf(made[index]), nearest[index].share); });
    fmt::print("median distance between two of {} effects {:.2f}; each one's nearest of another name in its game:\n",
               made.size(), median);
    std::map<std::string, size_t, std::less<>> near;
    for (const size_t index : order) {
        if (std::isfinite(nearest[index].share)) {
            const SoundFigures::Made& sound = made[index];
            near[GameOf(sound)] += nearest[index].share < kLeastShareOfMedian;
            fmt::print("{:<14} {:<34} {:<34} {:.2f}\n", GameOf(sound), sound.name, made[nearest[index].other].name,
                       nearest[index].share);
            EXPECT_GE(nearest[index].share, kLeastShareOfMedian)
                << sound.name << " and " << made[nearest[index].other].name;
        }
    }
    for (const auto& [game, count] : near) {
        fmt::print("{}: {} effects lie nearer than {} of the median to another\n", game, count, kLeastShareOfMedian);
    }
}

// No tone of any sound has tones folded back into it from past half the sample rate: made as the sound maker makes it,
// it has nothing above 15 kHz that the same tone made twice as finely has not.
TEST(MadeSounds, NoToneAliases) {
    constexpr double kAliasHertz = 15000;
    constexpr double kMostAliasDecibels = -80;
    constexpr int kFiner = 2;
    constexpr int kMade = SoundMaker::kOversampling;
    double worst = -300;
    std::string worstName;
    for (const SoundFigures::Made& sound : SoundFigures::ReadMade(ZORVIK_DATA_FOLDER, kSoundFolder)) {
        std::optional<double> loudest;
        for (const SoundMaker::Layer& layer : sound.recipe.layers) {
            if (!SoundMaker::CanAlias(layer.timbre) || layer.tones.empty()) {
                continue;
            }
            // What folds back grows with the pitch: its highest tone folds the most.
            const SoundMaker::Tone& highest =
                *std::ranges::max_element(layer.tones, {}, &SoundMaker::Tone::pitchFactor);
            const double alias = SoundFigures::AliasOver(
                SoundMaker::RenderTone(layer.timbre, highest, sound.recipe.seed, kMade),
                SoundMaker::RenderTone(layer.timbre, highest, sound.recipe.seed, kMade * kFiner), kAliasHertz);
            loudest = std::max(loudest.value_or(alias), alias);
        }
        if (!loudest) {
            continue;
        }
        fmt::print("{:<34} {:>7.1f} dB folded back over {:.0f} Hz\n", sound.name, *loudest, kAliasHertz);
        EXPECT_LE(*loudest, kMostAliasDecibels) << sound.name;
        if (*loudest > worst) {
            worst = *loudest;
            worstName = sound.name;
        }
    }
    fmt::print("the most folded back: {} at {:.1f} dB\n", worstName, worst);
}

// Named by the code or by scene data, so that something a user does plays it.
TEST(MadeSounds, EachIsPostedBySomething) {
    const std::filesystem::path root = ZORVIK_DATA_FOLDER "/..";
    std::string sources;
    for (const char* folder : {"data", "app", "games", "engine", "desktop", "robot"}) {
        for (const auto& file : std::filesystem::recursive_directory_iterator(root / folder)) {
            const std::string path = file.path().string();
            if (file.is_regular_file() && !path.ends_with(".sounds.yaml") &&
                (path.ends_with(".yaml") || path.ends_with(".cpp") || path.ends_with(".h"))) {
                sources += Engine::ToLower(Engine::ReadFile(file.path()).value_or(""));
            }
        }
    }
    Engine::DataFiles data(ZORVIK_DATA_FOLDER);
    const Engine::SoundCatalog catalog(data);
    for (const auto& [name, entry] : catalog.Entries()) {
        EXPECT_NE(sources.find(Engine::ToLower(name)), std::string::npos) << name << " is made but never played";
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

// The device is opened on a thread of its own, and taken up, or given up with a warning, at the end of a frame.
TEST(MadeSounds, ASpeakerOpenedSoonIsTakenUpAtTheEndOfAFrame) {
    constexpr auto kPatience = std::chrono::seconds(10);
    for (const auto& [driver, hasDevice] : {std::pair("dummy", true), {"none-such", false}}) {
        setenv("SDL_AUDIODRIVER", driver, 1);
        std::vector<std::string> warnings;
        const Engine::Log::ScopedSink sink([&](Engine::Log::Level level, std::string_view text) {
            if (level == Engine::Log::Level::Warning) {
                warnings.emplace_back(text);
            }
        });
        Engine::World world({.dataRoot = ZORVIK_DATA_FOLDER});
        auto& audio = world.Use<Engine::Audio>();
        audio.OpenSpeakerSoon(kSoundFolder);
        EXPECT_TRUE(audio.IsOpeningSpeaker());
        EXPECT_NE(audio.Post("Play_UI_Click"), 0u);
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        while (audio.IsOpeningSpeaker() && std::chrono::steady_clock::now() < deadline) {
            world.RunFrame();
        }
        EXPECT_FALSE(audio.IsOpeningSpeaker()) << driver;
        EXPECT_EQ(warnings.empty(), hasDevice) << driver;
    }
}

}  // namespace
