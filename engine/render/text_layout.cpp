#include "engine/render/text_layout.h"

#include <bit>

#include "engine/core/text.h"
#include "engine/render/fonts.h"

namespace Engine {
namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;
constexpr float kShrinkStep = 0.96f;

// So that text fits the very size that it was measured at.
constexpr float kFitTolerance = 1.0001f;

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string decoded;
    for (size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at++]);
        const int length = std::countl_one(lead);
        char32_t character = lead & (0x7Fu >> length);
        int missing = std::max(length - 1, 0);
        for (; missing > 0 && at < text.size() && !BeginsCharacter(text[at]); --missing) {
            character = character << 6 | (text[at++] & 0x3F);
        }
        decoded += length == 1 || length > 4 || missing > 0 ? kReplacementCharacter : character;
    }
    return decoded;
}

// Fills one line at a time from a text.
class LineBreaker {
public:
    LineBreaker(std::u32string_view text, FontWeight weight, float size, float width)
        : _text(text), _face(static_cast<int>(weight)), _size(size), _width(width * kFitTolerance) {}

    bool IsDone() const { return _next > _text.size(); }
    bool HasSplitWord() const { return _splitWord; }

    TextLayout::Line Next() {
        TextLayout::Line line;
        const size_t start = _next;
        for (; _next < _text.size() && _text[_next] != '\n'; ++_next) {
            const char32_t character = _text[_next];
            if (character < ' ') {
                line.glyphs.push_back({' ', line.width});
                continue;
            }
            const float kerning = _next > start ? Fonts::Kerning(_face, _text[_next - 1], character) : 0;
            const float x = line.width + kerning * _size;
            const float end = x + Fonts::Advance(_face, character) * _size;
            if (end > _width && character != ' ' && _next > start) {
                Break(line, start);
                return line;
            }
            line.glyphs.push_back({character, x});
            line.width = end;
        }
        ++_next;
        return line;
    }

private:
    // Hands the line's last word on to the next line, unless it is the only one.
    void Break(TextLayout::Line& line, size_t start) {
        const std::u32string_view taken = _text.substr(start, _next - start);
        const size_t space = taken.rfind(' ');
        const size_t wordEnd = space == taken.npos ? space : taken.find_last_not_of(' ', space);
        if (wordEnd == taken.npos) {
            _splitWord = true;
            return;
        }
        line.width = line.glyphs[wordEnd + 1].x;
        line.glyphs.resize(wordEnd + 1);
        _next = start + space + 1;
    }

    std::u32string_view _text;
    int _face;
    float _size;
    float _width;
    size_t _next = 0;
    bool _splitWord = false;
};

}  // namespace

TextLayout::TextLayout(std::string_view text, const TextStyle& style, Vec2 room)
    : _text(text), _style(style), _room(room) {
    LayOut();
}

void TextLayout::Update(std::string_view text, const TextStyle& style, Vec2 room) {
    const bool roomMatters = style.wrap || style.minSize > 0;
    if (_lines.empty() || text != _text || style != _style || (roomMatters && room != _room)) {
        *this = TextLayout(text, style, room);
    }
}

Vec2 TextLayout::Size() const {
    Vec2 size{0, static_cast<float>(_lines.size()) * _fontSize * _style.lineHeight};
    for (const Line& line : _lines) {
        size.x = std::max(size.x, line.width);
    }
    return size;
}

Vec2 TextLayout::LineOrigin(size_t line, const Box& box) const {
    const float pitch = _fontSize * _style.lineHeight;
    const Vec2 spare = box.Size() - Vec2(_lines[line].width, pitch * static_cast<float>(_lines.size()));
    const Vec2 before = spare * Vec2(static_cast<int>(_style.align), static_cast<int>(_style.verticalAlign)) / 2.0f;
    const float middle = box.max.y - before.y - (static_cast<float>(line) + 0.5f) * pitch;
    return {box.min.x + before.x, middle - Fonts::kCapHeight * _fontSize / 2};
}

void TextLayout::LayOut() {
    const std::u32string text = DecodeUtf8(_text);
    for (_fontSize = _style.size;; _fontSize = std::max(_fontSize * kShrinkStep, _style.minSize)) {
        LineBreaker breaker(text, _style.weight, _fontSize, _style.wrap ? _room.x : kUnbounded);
        _lines.clear();
        while (!breaker.IsDone()) {
            _lines.push_back(breaker.Next());
        }
        const bool fits = !breaker.HasSplitWord() && glm::all(glm::lessThanEqual(Size(), _room * kFitTolerance));
        if (fits || _style.minSize <= 0 || _fontSize <= _style.minSize) {
            return;
        }
    }
}

}  // namespace Engine
