/*
 * Draws a text through one kept layout: the extent and the drawing both fetch it from Layout(),
 * which updates it first, so they agree on size and wrapping and no setter has to mark it stale.
 */
#include "engine/render/text_renderer.h"

namespace Engine {

REGISTER_COMPONENT(TextRenderer);

void TextRenderer::Describe(Schema<TextRenderer>& schema) {
    schema.Field("text", &TextRenderer::_text)
        .Base<Renderer>()
        .Field("term", &TextRenderer::_term)
        .Field("size", &TextRenderer::_size)
        .Field("weight", &TextRenderer::_weight)
        .Field("align", &TextRenderer::_align)
        .Field("verticalAlign", &TextRenderer::_verticalAlign)
        .Field("wrapWidth", &TextRenderer::_wrapWidth)
        .Operation("SetText", &TextRenderer::SetText);
}

std::string TextRenderer::Text() const {
    return _term.IsEmpty() ? _text : _term.Localized();
}

void TextRenderer::SetText(std::string text) {
    _term = {};
    _text = std::move(text);
}

Renderer::Extent TextRenderer::LocalExtent() const {
    const Vec2 size = Layout().Size();
    // Counts on the order of the enums: a centred text 4 wide starts at 4 * -1 / 2 = -2, and Top,
    // Middle and Bottom put its upper edge at 0, half and all of its height.
    const Vec2 topLeft = size * Vec2(-static_cast<int>(_align), static_cast<int>(_verticalAlign)) / 2.0f;
    return Extent::Of({{topLeft.x, topLeft.y - size.y}, {topLeft.x + size.x, topLeft.y}});
}

void TextRenderer::Draw(Painter& painter, Color color) const {
    painter.DrawText(Layout(), {}, color);
}

const TextLayout& TextRenderer::Layout() const {
    _layout.Update(Text(), {_size, _weight, _align, _verticalAlign, _wrapWidth > 0}, {_wrapWidth, kUnbounded});
    return _layout;
}

}  // namespace Engine
