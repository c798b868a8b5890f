#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/data_node.h"

// The recipes of a .sounds.yaml file, as docs/sounds.md describes them.
namespace SoundMaker {

enum class Wave { Sine, Triangle, Square, Pulse, Saw, Noise };

// Frequencies in hertz, spread evenly over a tone.
using Sweep = std::vector<float>;

// A rate or ratio, and how strongly it acts.
struct Modulation {
    float rate = 0;
    float depth = 0;
};

// How one tone sounds. Times are in seconds.
struct Timbre {
    Wave wave = Wave::Sine;
    float noise = 0;
    Sweep pitch{440};
    float attack = 0.003f;
    std::optional<float> decay;
    float sustain = 0;
    float release = 0.02f;
    Sweep lowpass;
    Sweep highpass;
    float resonance = 0;
    Modulation vibrato;
    Modulation tremolo;
    Modulation fm;
    float detune = 0;
    float drive = 0;
};

struct Tone {
    double start = 0;
    double length = 0;
    float pitchFactor = 1;
    float strength = 1;
};

// Seconds from the start of a sound to the end of a stretch.
struct Stretch {
    double start = 0;
    double end = 0;
};

// Of a loop in sections: where each section of a name plays.
using Sections = std::map<std::string, std::vector<Stretch>, std::less<>>;

struct Layer {
    Timbre timbre;
    std::vector<Tone> tones;
    double length = 0;  // Up to where it would repeat.
    float gain = 1;
    Modulation echo;             // The delay and the feedback.
    float vary = 0;              // Each tone, each time it repeats, is up to this many cents off and percent softer.
    std::vector<Stretch> plays;  // Where it plays, from the start of each; throughout if none.
};

// A kind of sound, and how loud it is heard, in LUFS: music over its whole length, an effect at its loudest 400 ms,
// and a rapid one as the stream that it makes when fired again and again.
struct Category {
    std::string_view name;
    float quietest = 0;
    float loudest = 0;
    float firedPerSecond = 0;
    // dBFS that its peaks stay under.
    float ceiling = -1;
};

struct Recipe {
    std::vector<Layer> layers;
    const Category* category = nullptr;
    std::optional<float> loudness;  // Within the category's band; its middle if none.
    bool loop = false;
    bool music = false;
    double seconds = 0;  // Of a loop in sections; else it lasts as long as its longest layer.
    Sections sections;
    // Where its noise and its variations start: its own, from its name, so that two sounds that play at once never
    // share a noise and add up to twice its peak.
    uint32_t seed = 0;

    float TargetLoudness() const { return loudness.value_or((category->quietest + category->loudest) / 2); }
};

// Empty for an event with no sound of its own. Throws a DataError.
std::optional<Recipe> ReadRecipe(const Engine::DataNode& node, const Engine::DataNode& instruments);

}  // namespace SoundMaker
