#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tools/sound_maker/recipe.h"
#include "tools/sound_maker/tone.h"

// What a listener would note of each made sound, measured.
namespace SoundFigures {

struct Made {
    std::string name;
    std::string group;  // The folder of its file below `data`, such as games/shooter: the game that plays it.
    SoundMaker::Recipe recipe;
    SoundMaker::Samples samples;
};

struct Figures {
    double seconds = 0;
    double loudness = 0;  // LUFS as its category hears it: integrated for music, else at its loudest 400 ms.
    double momentaryMax = 0;
    double integrated = 0;
    double aloneMax = 0;          // At the loudest 400 ms of one of it, fired once.
    double speakerLoss = 0;       // LU lost through a 350 Hz high-pass, as a phone's speaker would.
    double strongestPartial = 0;  // The share of the energy that one partial holds.
    double range = 0;             // LU.
    double highs = 0;             // LU of what lies above 4 kHz, under the whole.
    double crest = 0;             // Its peak in dBFS over its loudest 400 ms fired once: what the mix's limiter sees.
};

// Every recipe of the .sounds.yaml files below `data`, and what was made of it below `made`.
std::vector<Made> ReadMade(const std::filesystem::path& data, const std::filesystem::path& made);

SoundMaker::Samples ReadWave(const std::filesystem::path& file);

Figures Measure(const Made& made);

// What a sound is like, as 13 mel-frequency cepstral coefficients over 40 mel bands: the mean of each over the sound,
// and its spread. Two sounds that an ear takes for one lie near each other.
std::vector<double> TimbreOf(const SoundMaker::Samples& samples);
double Distance(const std::vector<double>& one, const std::vector<double>& other);

// The share of its energy that lies under that many hertz.
double ShareUnder(const SoundMaker::Samples& samples, double hertz);

// What `made` has above that many hertz beyond twice what `reference`, the same sound made more finely, has there, bin
// by bin, in dB under the whole of `made`: the tones that its making folded back from past half the sample rate.
double AliasOver(const SoundMaker::Samples& made, const SoundMaker::Samples& reference, double hertz);

// The share of the energy that the strongest partial holds, moment by moment: near 1 for a bare tone.
double StrongestPartial(const SoundMaker::Samples& samples);

}  // namespace SoundFigures
