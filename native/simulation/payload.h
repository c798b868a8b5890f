/*
 * Unpacks and packs the byte payloads that robots exchange. Reader walks along a view of bytes it
 * does not own, so these must outlive it, and each fixed-width read shortens what is left. Writer
 * appends to its own vector and returns itself so that fields can be chained.
 */
#pragma once

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "native/simulation/simulation.h"

namespace Simulation {

using Bytes = std::vector<uint8_t>;

// Reads big-endian fields. Past the end it reads zeros.
class Reader {
public:
    explicit Reader(std::span<const uint8_t> bytes) : _rest(bytes) {}

    size_t Remaining() const { return _rest.size(); }

    uint64_t Unsigned(size_t width) {
        uint64_t value = 0;
        for (size_t index = 0; index < width; ++index) {
            // Bytes 0x12 0x34 give 0x1234. A field cut short still has its full width: 0x12 alone
            // gives 0x1200.
            value = value << 8 | U8();
        }
        return value;
    }
    uint8_t U8() {
        if (_rest.empty()) {
            return 0;
        }
        const uint8_t byte = _rest.front();
        _rest = _rest.subspan(1);
        return byte;
    }
    uint16_t U16() { return static_cast<uint16_t>(Unsigned(2)); }
    uint32_t U32() { return static_cast<uint32_t>(Unsigned(4)); }
    int8_t I8() { return static_cast<int8_t>(U8()); }
    int16_t I16() { return static_cast<int16_t>(U16()); }
    bool Flag() { return U8() != 0; }
    float F32() { return std::bit_cast<float>(U32()); }
    // Braces evaluate from left to right, so the three bytes are taken in wire order.
    Rgb Color() { return {U8(), U8(), U8()}; }
    std::string Rest() { return {_rest.begin(), _rest.end()}; }

private:
    std::span<const uint8_t> _rest;
};

// Writes big-endian fields.
struct Writer {
    Bytes bytes;

    Writer& U8(uint32_t value) {
        bytes.push_back(static_cast<uint8_t>(value));
        return *this;
    }
    Writer& U16(uint32_t value) { return U8(value >> 8).U8(value); }
    Writer& U32(uint32_t value) { return U16(value >> 16).U16(value); }
    Writer& F32(float value) { return U32(std::bit_cast<uint32_t>(value)); }
    Writer& SaturatedI16(float value) {
        // Clamping comes first, so 40000 is sent as 32767 instead of wrapping; -1 goes out as
        // 0xFFFF.
        return U16(static_cast<uint16_t>(std::lround(std::clamp(value, -32768.0f, 32767.0f))));
    }
    Writer& Characters(std::string_view text) {
        bytes.insert(bytes.end(), text.begin(), text.end());
        return *this;
    }
    Writer& Text(std::string_view text) { return Characters(text).U8(0); }
};

}  // namespace Simulation
