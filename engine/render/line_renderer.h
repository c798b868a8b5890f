#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "engine/render/renderer.h"

namespace Engine {

// Draws a flat line with round ends through points of the world, or of its object's space.
class LineRenderer : public Renderer {
public:
    static void Describe(Schema<LineRenderer>& schema);

    const std::vector<Vec2>& Points() const { return _points; }
    void SetPoints(std::vector<Vec2> points) { _points = std::move(points); }

    float Width() const { return _width; }
    void SetWidth(float width) { _width = width; }

protected:
    Extent LocalExtent() const override;
    void Draw(Painter& painter, Color color) const override;
    bool IsInWorldSpace() const override { return _worldSpace; }

    std::vector<Vec2> _points;
    float _width = 0.1f;

    // What the width and the colour are multiplied by at the last point.
    float _endScale = 1;
    Color _endTint;

private:
    bool _worldSpace = true;

    // Above 0, the line is a row of dots this far apart.
    float _dotSpacing = 0;
};

// A line that tapers away behind its object, along the way that it has lately come.
class TrailRenderer final : public LineRenderer {
public:
    static void Describe(Schema<TrailRenderer>& schema);

    TrailRenderer();

    // For after a jump.
    void Clear();

private:
    void WhenDisabled() override;
    void AfterFrame() override;

    float _seconds = 0.3f;

    // When the object was at each point, the latest first.
    std::deque<double> _times;
};

}  // namespace Engine
