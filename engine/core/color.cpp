/*
 * Converts colours from hex text and to and from hue, saturation and value, with hue handled as
 * six sectors of a circle.
 */
#include "engine/core/color.h"

#include <charconv>
#include <cstdint>

#include "engine/core/math.h"

namespace Engine {

std::optional<Color> Color::FromHex(std::string_view text) {
    const bool hasAlpha = text.size() == std::string_view("#RRGGBBAA").size();
    if (!text.starts_with('#') || !(hasAlpha || text.size() == std::string_view("#RRGGBB").size())) {
        return std::nullopt;
    }
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that is not a hex digit, so stopping short of the end
    // means bad text.
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
        return std::nullopt;
    }
    // Six digits are moved up to make room for a full alpha: #FF8000 becomes 0xFF8000FF.
    bits = hasAlpha ? bits : bits << 8 | 0xFF;
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

Color Color::FromHsv(float hue, float saturation, float value) {
    const auto channel = [&](float offset) {
        const float sector = Repeat(offset + hue * 6, 6);
        return value * (1 - saturation * Clamp01(std::min(sector, 4 - sector)));
    };
    return {channel(5), channel(3), channel(1)};
}

Hsv ToHsv(Color color) {
    const float high = std::max({color.r, color.g, color.b});
    const float range = high - std::min({color.r, color.g, color.b});
    // A grey has no hue, and returning here avoids dividing by zero.
    if (range <= 0) {
        return {0, 0, high};
    }
    float sector = 4 + (color.r - color.g) / range;
    if (high == color.r) {
        sector = (color.g - color.b) / range;
    } else if (high == color.g) {
        sector = 2 + (color.b - color.r) / range;
    }
    // The sector is negative for reds that lean to blue: (1, 0, 0.5) gives -0.5, which wraps to a
    // hue of about 0.917.
    return {Repeat(sector / 6, 1), range / high, high};
}

}  // namespace Engine
