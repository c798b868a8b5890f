#pragma once

#include <optional>

#include "engine/ui/graphic.h"

namespace Engine {

// A rectangle with round corners; a `radius` of half its size or more makes a pill or a disc. With an `outline` only a
// border that wide is drawn, with a `bottomColor` it shades from top to bottom, and `blur` softens its edge.
class Panel final : public Graphic {
public:
    static void Describe(Schema<Panel>& schema);

    float Radius() const { return _radius; }

    void Draw(Painter& painter, const Box& box) override;
    bool IsOpaque() const override;

private:
    float _radius = 0;
    float _outline = 0;
    float _blur = 0;
    std::optional<Color> _bottomColor;
};

// A circle's line with round ends, drawn clockwise from the heading `start` for `fill` of a turn.
class Ring final : public Graphic {
public:
    static void Describe(Schema<Ring>& schema);

    float FillAmount() const { return _fill; }
    void SetFillAmount(float fill) { _fill = Clamp01(fill); }

    void Draw(Painter& painter, const Box& box) override;

private:
    float _thickness = 20;
    float _start = 0;
    float _fill = 1;
};

// A soft light that fades from the middle of its rectangle to nothing at the edge.
class Glow final : public Graphic {
public:
    void Draw(Painter& painter, const Box& box) override;
};

}  // namespace Engine
