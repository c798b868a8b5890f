#pragma once

#include "engine/render/renderer.h"

namespace Engine {

// Draws a picture around its object.
class SpriteRenderer final : public Renderer {
public:
    static constexpr float kPixelsPerUnit = 100;

    static void Describe(Schema<SpriteRenderer>& schema);

    const Sprite& GetSprite() const { return _sprite; }
    void SetSprite(Sprite sprite) { _sprite = std::move(sprite); }

    // In the object's units. Unless it is set, it is the picture's own at 100 pixels a unit.
    Vec2 Size() const;
    void SetSize(Vec2 size) { _size = size; }

    void SetFill(float fill) { _fill = fill; }

    // The point of the picture that lies on the object, from (0, 0) at its bottom left to (1, 1) at its top right.
    Vec2 Pivot() const { return _pivot; }
    void SetPivot(Vec2 pivot) { _pivot = pivot; }

private:
    Extent LocalExtent() const override { return Extent::Of(LocalBox()); }
    void Draw(Painter& painter, Color color) const override;
    Box LocalBox() const;

    Sprite _sprite;
    Vec2 _size{0};
    Vec2 _pivot{0.5f};
    float _slice = 0;
    float _fill = 1;
    FillFrom _fillFrom = FillFrom::Left;
};

}  // namespace Engine
