#pragma once

#include <optional>
#include <vector>

#include "engine/render/renderer.h"

namespace Engine {

enum class ShapeKind { Box, Circle, Capsule, Glow, Arc, Polygon };
ENUM_NAMES(ShapeKind, Box, Circle, Capsule, Glow, Arc, Polygon);

// Draws a plain shape around its object. The round ones are as wide as the size's x.
class ShapeRenderer final : public Renderer {
public:
    static void Describe(Schema<ShapeRenderer>& schema);

    Vec2 Size() const { return _size; }
    void SetSize(Vec2 size) { _size = size; }

    // Of an arc, clockwise from its start.
    void SetSweep(float degrees) { _sweep = degrees; }

private:
    Extent LocalExtent() const override { return Extent::Of(LocalBox()); }
    void Draw(Painter& painter, Color color) const override;
    Box LocalBox() const;

    ShapeKind _shape = ShapeKind::Box;
    Vec2 _size{1};
    Vec2 _pivot{0.5f};
    std::optional<Color> _bottomColor;
    float _radius = 0;
    float _outline = 0;
    float _blur = 0;
    float _start = 0;
    float _sweep = 360;
    std::vector<Vec2> _points;
};

}  // namespace Engine
