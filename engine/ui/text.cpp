/*
 * Shows a translated term or a literal string, aligned in its rectangle. Drawing, measuring and
 * fitting share one cached layout, which LaidOut updates for the room it is asked about, so the
 * reference it returns describes the latest request.
 */
#include "engine/ui/text.h"

#include "engine/render/painter.h"
#include "engine/scene/world.h"

namespace Engine {
namespace {

constexpr float kSmallestSize = 18;

}  // namespace

REGISTER_COMPONENT(Text);

void Text::Describe(Schema<Text>& schema) {
    schema.Base<Graphic>()
        .Field("text", &Text::_text)
        .Field("term", &Text::_term)
        .Field("style", &Text::_style)
        .Field("size", &Text::_size)
        .Field("align", &Text::_align)
        .Field("verticalAlign", &Text::_verticalAlign)
        .Field("wrap", &Text::_wrap)
        .Field("fit", &Text::_fit)
        .Operation("SetText", &Text::SetText)
        .Operation("SetTerm", &Text::SetTermKey);
}

Text::Text() {
    SetColor(ThemeTextColor());
}

const std::string& Text::GetText() const {
    if (_term.IsEmpty()) {
        return _text;
    }
    const std::string* localized = Use<Localization>().Find(_term.key);
    // A key without a translation is shown itself.
    return localized ? *localized : _term.key;
}

void Text::SetText(std::string text) {
    _text = std::move(text);
    // GetText prefers the term, so a term left here would hide the new text.
    _term = {};
}

void Text::SetTerm(std::string key) {
    _text.clear();
    _term = {std::move(key)};
}

Box Text::LettersIn(const Box& box) const {
    const Vec2 size = GetText().empty() ? Vec2(0) : LaidOut(box.Size()).Size();
    // The share of the spare room that goes before the letters: with 40 units to spare across, an
    // align value of 0, 1 or 2 shifts them by 0, 20 or 40. The vertical one counts the other way.
    const Vec2 lead{static_cast<float>(_align) / 2, 1 - static_cast<float>(_verticalAlign) / 2};
    const Vec2 corner = box.min + (box.Size() - size) * lead;
    return {corner, corner + size};
}

void Text::Draw(Painter& painter, const Box& box) {
    painter.DrawText(LaidOut(box.Size()), box, GetColor());
}

void Text::Fit() {
    Rect* rect = _fit == TextFit::None ? nullptr : Owner().Get<Rect>();
    if (!rect) {
        return;
    }
    // Rounded up, as a rectangle even a fraction too small could make the text wrap or shrink.
    const Vec2 needed = glm::ceil(LaidOut(rect->Size()).Size());
    if (_fit == TextFit::Width) {
        rect->SetWidth(needed.x);
    } else {
        rect->SetHeight(needed.y);
    }
}

const TextLayout& Text::LaidOut(Vec2 room) const {
    const float size = _size > 0 ? _size : _style.size;
    if (_fit != TextFit::None) {
        // The side being fitted must not limit the layout, or the text would be held to the old
        // size. Fitting the height keeps the width, for wrapping.
        room = {_fit == TextFit::Width ? kUnbounded : room.x, kUnbounded};
    }
    // Text set below the smallest size keeps its own size as the limit: 14 stays 14.
    _layout.Update(GetText(), {size, _style.weight, _align, _verticalAlign, _wrap, std::min(size, kSmallestSize)},
                   room);
    return _layout;
}

}  // namespace Engine
