/*
 * Holds a colour as four floats, with arithmetic that works channel by channel and conversions by
 * way of Hsv.
 */
#pragma once

#include <optional>
#include <string_view>

namespace Engine {

// Channels run from 0 to 1; alpha is not premultiplied.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    // "#RRGGBB" or "#RRGGBBAA".
    static std::optional<Color> FromHex(std::string_view text);

    // Hue too runs from 0 to 1.
    static Color FromHsv(float hue, float saturation, float value);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    // None of these operators clamps its result, and alpha takes part in each: kWhite * 0.5f is
    // also half transparent. WithAlpha puts a chosen alpha back.
    constexpr Color operator+(const Color& c) const { return {r + c.r, g + c.g, b + c.b, a + c.a}; }
    constexpr Color operator-(const Color& c) const { return {r - c.r, g - c.g, b - c.b, a - c.a}; }
    constexpr Color operator*(const Color& c) const { return {r * c.r, g * c.g, b * c.b, a * c.a}; }
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    bool operator==(const Color&) const = default;
};

// Carries no alpha, so a colour taken through ToHsv and FromHsv comes back opaque.
struct Hsv {
    float hue = 0;
    float saturation = 0;
    float value = 0;
};

Hsv ToHsv(Color color);

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

}  // namespace Engine
