#pragma once

#include <span>
#include <string>
#include <vector>

// Mono 16-bit WAVE files, as the sound maker writes them and the mixer reads them. It uses nothing else of the engine,
// so that the sound maker can take it alone.
namespace Engine {

// Samples from -1 to 1, clamped.
std::string EncodeWave(std::span<const float> samples, int sampleRate);

// The samples of a file of that kind, or none if there are none.
std::vector<float> DecodeWave(const std::string& bytes);

}  // namespace Engine
