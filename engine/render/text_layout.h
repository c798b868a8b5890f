#pragma once

#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/enum_names.h"
#include "engine/core/math.h"

namespace Engine {

enum class FontWeight { Regular, Medium, SemiBold, Bold, Black };
ENUM_NAMES(FontWeight, Regular, Medium, SemiBold, Bold, Black);

enum class TextAlign { Left, Center, Right };
ENUM_NAMES(TextAlign, Left, Center, Right);

enum class VerticalAlign { Top, Middle, Bottom };
ENUM_NAMES(VerticalAlign, Top, Middle, Bottom);

struct TextStyle {
    float size = 28;
    FontWeight weight = FontWeight::Regular;
    TextAlign align = TextAlign::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;

    // Breaks lines between words to keep within the width.
    bool wrap = false;

    // Above 0, text that does not fit is made smaller, down to this size.
    float minSize = 0;

    // In sizes, from one baseline to the next.
    float lineHeight = 1.25f;

    bool operator==(const TextStyle&) const = default;
};

inline constexpr float kUnbounded = std::numeric_limits<float>::infinity();

// Where each character of a UTF-8 text goes. It is the same at every window size, and needs no graphics.
class TextLayout {
public:
    struct Glyph {
        char32_t character = 0;

        // From the start of its line.
        float x = 0;
    };

    struct Line {
        std::vector<Glyph> glyphs;
        float width = 0;
    };

    TextLayout() = default;
    TextLayout(std::string_view text, const TextStyle& style, Vec2 room = Vec2(kUnbounded));

    // Lays the text out again, unless nothing has changed.
    void Update(std::string_view text, const TextStyle& style, Vec2 room = Vec2(kUnbounded));

    Vec2 Size() const;

    // Less than the style's where the text had to shrink.
    float FontSize() const { return _fontSize; }
    const TextStyle& Style() const { return _style; }
    const std::vector<Line>& Lines() const { return _lines; }

    // Where a line's baseline starts when the text is aligned in a box.
    Vec2 LineOrigin(size_t line, const Box& box) const;

private:
    void LayOut();

    std::string _text;
    TextStyle _style;
    Vec2 _room{0};
    float _fontSize = 0;
    std::vector<Line> _lines;
};

inline Vec2 MeasureText(std::string_view text, const TextStyle& style, float width = kUnbounded) {
    return TextLayout(text, style, {width, kUnbounded}).Size();
}

}  // namespace Engine
