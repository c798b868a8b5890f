/*
 * Answers text layout with glyph advances, kernings and icon codes, and draws single glyphs into
 * coverage bitmaps with SDL_ttf. Faces open lazily into a static table and stay open until the
 * program exits. Each holds one font handle whose size is switched as needed, so measuring and
 * drawing both ask for their size just before using it. Measurements are taken once at a large
 * size, divided by it, and cached.
 */
#include "engine/render/fonts.h"

#include <array>
#include <fstream>
#include <map>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>

#include <SDL_ttf.h>
#include <fmt/format.h>

#include "engine/core/text.h"
#include "engine/device/files.h"
#include "engine/render/sdl_surface.h"

namespace Engine::Fonts {
namespace {

// Callers' face numbers index this list, so its order matters: kIconFace is 5, the last entry.
constexpr std::array kFaceFiles{
    "/usr/share/fonts/opentype/inter/Inter-Regular.otf",
    "/usr/share/fonts/opentype/inter/Inter-Medium.otf",
    "/usr/share/fonts/opentype/inter/Inter-SemiBold.otf",
    "/usr/share/fonts/opentype/inter/Inter-Bold.otf",
    "/usr/share/fonts/opentype/inter/Inter-Black.otf",
    "/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf",
};
constexpr const char* kIconNamesFile = "/usr/share/fonts-material-design-icons-iconfont/scss/_variables.scss";

// Large enough for whole-pixel metrics to be exact for every purpose.
constexpr int kMeasuringPixels = 2048;

// A pair that seems to kern by more is a ligature, which is not drawn as one.
constexpr float kMaxKerning = 0.15f;

class Face {
public:
    explicit Face(const char* file) : _content(ReadFile(file).value_or("")) {
        TTF_Init();
        // The stream reads _content in place rather than copying it, so those bytes must outlive
        // the font. SDL_TRUE hands the stream to the font to close.
        _font =
            TTF_OpenFontRW(SDL_RWFromConstMem(_content.data(), static_cast<int>(_content.size())), SDL_TRUE, _pixels);
        if (!_font) {
            // A constructor that throws gets no destructor call, so TTF_Init is balanced here,
            // after the message has been copied out.
            const std::string reason = TTF_GetError();
            TTF_Quit();
            throw std::runtime_error(fmt::format("Cannot open the font {}: {}", file, reason));
        }
        // Hinting would fit outlines to each size's pixel grid, and widths measured at one size
        // would no longer scale to others.
        TTF_SetFontHinting(_font, TTF_HINTING_NONE);
    }

    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;

    ~Face() {
        TTF_CloseFont(_font);
        TTF_Quit();
    }

    // The size stays set until the next call, so a font pointer kept across another At may have
    // changed size.
    TTF_Font* At(int pixels) {
        if (std::exchange(_pixels, pixels) != pixels) {
            TTF_SetFontSize(_font, pixels);
        }
        return _font;
    }

    // An advance of 1024 pixels at the measuring size gives 0.5. If the metrics fail, 0 is cached.
    float Advance(char32_t character) {
        const auto [entry, isNew] = _advances.try_emplace(character);
        if (isNew) {
            int advance = 0;
            TTF_GlyphMetrics32(At(kMeasuringPixels), character, nullptr, nullptr, nullptr, nullptr, &advance);
            entry->second = static_cast<float>(advance) / kMeasuringPixels;
        }
        return entry->second;
    }

    // The font's kerning is applied only when a whole text is shaped, so it is read off the widths of short ones.
    float Kerning(char32_t left, char32_t right) {
        // The left character fills the upper 32 bits, so AV and VA have separate entries.
        const auto [entry, isNew] = _kernings.try_emplace(std::uint64_t{left} << 32 | right);
        if (isNew) {
            // With widths HAVH 5600, HAH 4400, HVH 4400 and HH 3000, what remains is -200, or
            // about -0.098 of the font size. The letters and outer edges cancel out.
            const float kerning = Framed({left, right}) - Framed({left}) - Framed({right}) + Framed({});
            entry->second = std::abs(kerning) <= kMaxKerning ? kerning : 0;
        }
        return entry->second;
    }

private:
    // The width of the characters between two that kern with next to nothing.
    float Framed(const std::u32string& characters) {
        const auto [entry, isNew] = _framedWidths.try_emplace(characters);
        if (isNew) {
            const std::u32string framed = U'H' + characters + U'H';
            // The extra element copies the terminating zero, which SDL_ttf needs to find the end.
            const std::vector<Uint16> text(framed.c_str(), framed.c_str() + framed.size() + 1);
            TTF_SizeUNICODE(At(kMeasuringPixels), text.data(), &entry->second, nullptr);
        }
        return static_cast<float>(entry->second) / kMeasuringPixels;
    }

    // Left in its file, a font would be sought through for every glyph.
    std::string _content;
    TTF_Font* _font = nullptr;
    // Must match the size the font is really at, or At would skip a needed change.
    int _pixels = kMeasuringPixels;
    std::unordered_map<char32_t, float> _advances;
    std::unordered_map<std::uint64_t, float> _kernings;
    std::unordered_map<std::u32string, int> _framedWidths;
};

// A Face can be neither copied nor moved, so it is built inside its slot. If that throws, the slot
// stays empty and the next call tries again; a number out of range throws from at().
Face& Open(int face) {
    static std::array<std::optional<Face>, kFaceFiles.size()> faces;
    auto& slot = faces.at(static_cast<size_t>(face));
    return slot ? *slot : slot.emplace(kFaceFiles[static_cast<size_t>(face)]);
}

// The lines that matter read: "zoom_in": e8ff,
std::map<std::string, char32_t, std::less<>> ReadIconNames() {
    std::ifstream file(kIconNamesFile);
    if (!file) {
        throw std::runtime_error(fmt::format("Cannot open the list of icons {}", kIconNamesFile));
    }
    std::map<std::string, char32_t, std::less<>> icons;
    for (std::string line; std::getline(file, line);) {
        const auto pieces = Split(line, '"');
        if (pieces.size() == 3 && pieces[2].starts_with(':')) {
            // Parsing starts after the colon, skips the space and stops at the comma. A repeated
            // name keeps its first code.
            icons.emplace(pieces[1], static_cast<char32_t>(std::strtoul(pieces[2].c_str() + 1, nullptr, 16)));
        }
    }
    return icons;
}

// Integer division would round -3 / 4 to 0; this gives -1, as pixels left of the pen or below the
// baseline need.
int FloorDivide(int value, int divisor) {
    return FloorToInt(static_cast<float>(value) / static_cast<float>(divisor));
}

}  // namespace

float Advance(int face, char32_t character) {
    return Open(face).Advance(character);
}

float Kerning(int face, char32_t left, char32_t right) {
    return Open(face).Kerning(left, right);
}

std::optional<char32_t> FindIcon(std::string_view name) {
    static const auto kIcons = ReadIconNames();
    const auto found = kIcons.find(name);
    return found == kIcons.end() ? std::nullopt : std::optional(found->second);
}

GlyphImage Rasterize(int face, char32_t character, int samples, int oversampling, int shift) {
    TTF_Font* font = Open(face).At(samples);
    glm::ivec2 min;
    glm::ivec2 max;
    TTF_GlyphMetrics32(font, character, &min.x, &max.x, &min.y, &max.y, nullptr);
    const SurfacePtr drawn(TTF_RenderGlyph32_Shaded(font, character, {255, 255, 255, 255}, {0, 0, 0, 255}));
    // A glyph without ink, such as a space, yields an empty image.
    if (!drawn || min.x >= max.x) {
        return {};
    }

    // In the drawn surface, whose palette indices are coverages.
    const glm::ivec2 pen{std::max(0, -min.x), std::max(TTF_FontAscent(font), max.y)};
    // Both corners are inclusive pixel positions from the pen, with y upwards. With min.x -3,
    // shift 1 and oversampling 4, the first column is -1.
    const glm::ivec2 first{FloorDivide(min.x + shift, oversampling), FloorDivide(min.y - 1, oversampling)};
    const glm::ivec2 last{FloorDivide(max.x + shift, oversampling), FloorDivide(max.y, oversampling)};
    GlyphImage image{Bitmap(last.x - first.x + 1, last.y - first.y + 1), Vec2(first)};
    const auto* coverage = static_cast<const std::uint8_t*>(drawn->pixels);
    for (int y = 0; y < image.bitmap.height; ++y) {
        // Surface rows run downwards. With pen.y 20, last.y 4 and oversampling 4, image row 0
        // starts at surface row 0, and row 4 covers rows 16 to 19, just above the baseline.
        const int top = pen.y - (last.y - y + 1) * oversampling;
        for (int x = 0; x < image.bitmap.width; ++x) {
            // Sampling further left moves the glyph right.
            const int left = pen.x + (first.x + x) * oversampling - shift;
            int sum = 0;
            for (int row = std::max(top, 0); row < std::min(top + oversampling, drawn->h); ++row) {
                for (int column = std::max(left, 0); column < std::min(left + oversampling, drawn->w); ++column) {
                    sum += coverage[row * drawn->pitch + column];
                }
            }
            // Dividing by the full square counts samples outside the surface as empty: 8 of 16 at
            // 255 give 127.
            image.bitmap.At(x, y) = Bitmap::Pixel(static_cast<std::uint8_t>(sum / (oversampling * oversampling)));
        }
    }
    return image;
}

}  // namespace Engine::Fonts
