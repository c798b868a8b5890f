#include "engine/render/shape_renderer.h"

#include "engine/render/boxes.h"

namespace Engine {

REGISTER_COMPONENT(ShapeRenderer);

void ShapeRenderer::Describe(Schema<ShapeRenderer>& schema) {
    schema.Field("shape", &ShapeRenderer::_shape)
        .Base<Renderer>()
        .Field("size", &ShapeRenderer::_size)
        .Field("pivot", &ShapeRenderer::_pivot)
        .Field("bottomColor", &ShapeRenderer::_bottomColor)
        .Field("radius", &ShapeRenderer::_radius)
        .Field("outline", &ShapeRenderer::_outline)
        .Field("blur", &ShapeRenderer::_blur)
        .Field("start", &ShapeRenderer::_start)
        .Field("sweep", &ShapeRenderer::_sweep)
        .Field("points", &ShapeRenderer::_points);
}

void ShapeRenderer::Draw(Painter& painter, Color color) const {
    const Box box = LocalBox();
    if (GetMaterial().HasShader()) {
        painter.DrawMaterial(GetMaterial(), box, color);
        return;
    }
    const float radius = box.Size().x / 2;
    ShapeStyle style{
        .color = color, .radius = _shape == ShapeKind::Box ? _radius : kUnbounded, .outline = _outline, .blur = _blur};
    if (_bottomColor) {
        style.bottomColor = (*_bottomColor * MaterialColor()).WithAlpha(_bottomColor->a * color.a);
    }
    switch (_shape) {
        case ShapeKind::Box:
        case ShapeKind::Capsule:
            painter.DrawBox(box, style);
            break;
        case ShapeKind::Circle:
            painter.DrawCircle(box.Center(), radius, style);
            break;
        case ShapeKind::Glow:
            painter.DrawGlow(box.Center(), radius, color);
            break;
        case ShapeKind::Arc:
            painter.DrawArc(box.Center(), radius - _outline / 2, _outline, _start, _sweep, color);
            break;
        case ShapeKind::Polygon:
            painter.DrawPolygon(_points, color);
            break;
    }
}

Box ShapeRenderer::LocalBox() const {
    if (_shape == ShapeKind::Polygon) {
        Box box = kEmptyBox;
        for (const Vec2& point : _points) {
            Include(box, point);
        }
        return box;
    }
    const Vec2 size = _shape == ShapeKind::Box || _shape == ShapeKind::Capsule ? _size : Vec2(_size.x);
    return {-_pivot * size, (1.0f - _pivot) * size};
}

}  // namespace Engine
