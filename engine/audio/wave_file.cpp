/*
 * Converts between float samples and the bytes of a WAVE file with a fixed header, which the
 * encoder writes field by field and the decoder skips unread.
 */
#include "engine/audio/wave_file.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace Engine {
namespace {

constexpr std::size_t kHeaderBytes = 44;

// Writes the lowest byte first: 44100, or 0xAC44, in four bytes becomes 44 AC 00 00.
void AppendLittleEndian(std::string& bytes, std::size_t value, int width) {
    for (int byte = 0; byte < width; ++byte) {
        bytes.push_back(static_cast<char>(value >> 8 * byte));
    }
}

}  // namespace

std::string EncodeWave(std::span<const float> samples, int sampleRate) {
    // The size field counts what follows it, so it leaves out the first 8 bytes of the file.
    constexpr std::size_t kHeaderBytesAfterSize = kHeaderBytes - 8;
    const std::size_t dataBytes = samples.size() * sizeof(std::int16_t);
    std::string bytes = "RIFF";
    AppendLittleEndian(bytes, kHeaderBytesAfterSize + dataBytes, 4);
    bytes += "WAVEfmt ";
    AppendLittleEndian(bytes, 16, 4);  // The size of the format: plain samples, of one channel.
    AppendLittleEndian(bytes, 1, 2);
    AppendLittleEndian(bytes, 1, 2);
    AppendLittleEndian(bytes, static_cast<std::size_t>(sampleRate), 4);
    AppendLittleEndian(bytes, static_cast<std::size_t>(sampleRate) * sizeof(std::int16_t), 4);
    AppendLittleEndian(bytes, sizeof(std::int16_t), 2);
    AppendLittleEndian(bytes, 16, 2);
    bytes += "data";
    AppendLittleEndian(bytes, dataBytes, 4);
    for (const float sample : samples) {
        // A negative sample wraps when made unsigned, but its low two bytes are still right: -1
        // becomes -32767, stored as 01 80.
        AppendLittleEndian(bytes, static_cast<std::size_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * INT16_MAX)),
                           2);
    }
    return bytes;
}

std::vector<float> DecodeWave(const std::string& bytes) {
    std::vector<float> samples;
    // Bytes shorter than the header give no samples, and an odd byte at the end is left out.
    for (std::size_t at = kHeaderBytes; at + sizeof(std::int16_t) <= bytes.size(); at += sizeof(std::int16_t)) {
        std::int16_t sample = 0;
        std::memcpy(&sample, bytes.data() + at, sizeof sample);
        samples.push_back(static_cast<float>(sample) / INT16_MAX);
    }
    return samples;
}

}  // namespace Engine
