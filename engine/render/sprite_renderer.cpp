#include "engine/render/sprite_renderer.h"

namespace Engine {

REGISTER_COMPONENT(SpriteRenderer);

void SpriteRenderer::Describe(Schema<SpriteRenderer>& schema) {
    schema.Field("sprite", &SpriteRenderer::_sprite)
        .Base<Renderer>()
        .Field("size", &SpriteRenderer::_size)
        .Field("pivot", &SpriteRenderer::_pivot)
        .Field("slice", &SpriteRenderer::_slice)
        .Field("fill", &SpriteRenderer::_fill)
        .Field("fillFrom", &SpriteRenderer::_fillFrom)
        .Operation("SetSprite", &SpriteRenderer::SetSprite);
}

Vec2 SpriteRenderer::Size() const {
    return _size == Vec2(0) ? _sprite.Size() / kPixelsPerUnit : _size;
}

void SpriteRenderer::Draw(Painter& painter, Color color) const {
    if (GetMaterial().HasShader()) {
        painter.DrawMaterial(GetMaterial(), LocalBox(), color);
    } else {
        painter.DrawSprite(_sprite, LocalBox(), {color, _slice, 1 / kPixelsPerUnit, _fill, _fillFrom});
    }
}

Box SpriteRenderer::LocalBox() const {
    return {-_pivot * Size(), (1.0f - _pivot) * Size()};
}

}  // namespace Engine
