/*
 * Draws a box, an arc and a glow through the Painter, each fitted to the rectangle it is given and
 * in the graphic's colour. Panel also tells whether it fully hides what lies behind it.
 */
#include "engine/ui/shapes.h"

#include "engine/render/painter.h"

namespace Engine {
namespace {

// Half the shorter side: 40 for a box of 200 by 80.
float InnerRadius(const Box& box) {
    return std::min(box.Size().x, box.Size().y) / 2;
}

}  // namespace

REGISTER_COMPONENT(Panel);
REGISTER_COMPONENT(Ring);
REGISTER_COMPONENT(Glow);

void Panel::Describe(Schema<Panel>& schema) {
    schema.Base<Graphic>()
        .Field("radius", &Panel::_radius)
        .Field("outline", &Panel::_outline)
        .Field("blur", &Panel::_blur)
        .Field("bottomColor", &Panel::_bottomColor);
}

void Panel::Draw(Painter& painter, const Box& box) {
    if (InnerRadius(box) > 0) {
        painter.DrawBox(box, {GetColor(), _bottomColor, std::min(_radius, InnerRadius(box)), _outline, _blur});
    }
}

bool Panel::IsOpaque() const {
    // A missing bottom colour counts as opaque. An outline leaves the middle open and a blur thins
    // the edge, so either rules it out.
    return GetColor().a >= 1 && _bottomColor.value_or(kWhite).a >= 1 && _outline <= 0 && _blur <= 0;
}

void Ring::Describe(Schema<Ring>& schema) {
    schema.Base<Graphic>()
        .Field("thickness", &Ring::_thickness)
        .Field("start", &Ring::_start)
        .Field("fill", &Ring::_fill)
        .Operation("SetFillAmount", &Ring::SetFillAmount);
}

void Ring::Draw(Painter& painter, const Box& box) {
    if (_fill > 0) {
        // The arc runs along the middle of its line: 100 wide and 20 thick gives 40, so the outer
        // edge touches the box.
        const float radius = InnerRadius(box) - _thickness / 2;
        painter.DrawArc(box.Center(), radius, _thickness, _start, 360 * Clamp01(_fill), GetColor());
    }
}

void Glow::Draw(Painter& painter, const Box& box) {
    const float radius = InnerRadius(box);
    if (radius > 0) {
        const Painter::Scope scope(painter);
        painter.Translate(box.Center());
        // Stretches a circle to the box: 200 by 100 has radius 50 and scale (2, 1).
        painter.Scale(box.Size() / (2 * radius));
        painter.DrawGlow(Vec2(0), radius, GetColor());
    }
}

}  // namespace Engine
