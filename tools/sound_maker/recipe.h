#pragma once

#include <optional>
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

struct Layer {
    Timbre timbre;
    std::vector<Tone> tones;
    double length = 0;  // Up to where it would repeat.
    float gain = 1;
    Modulation echo;  // The delay and the feedback.
};

struct Recipe {
    std::vector<Layer> layers;
    float level = 0.7f;
    bool loop = false;
    bool music = false;
};

// Empty for an event with no sound of its own. Throws a DataError.
std::optional<Recipe> ReadRecipe(const Engine::DataNode& node, const Engine::DataNode& instruments);

}  // namespace SoundMaker
