/*
 * Draws a polyline as one tapering stroke or as a row of dots, and makes a trail by giving that
 * same code the places where an object has lately been. Each point's distance along the line sets
 * its share of the taper and the tint. The trail keeps two lists in step, points and times, with
 * the latest at the front, so the full width and colour sit at the object.
 */
#include "engine/render/line_renderer.h"

#include "engine/render/boxes.h"

namespace Engine {

REGISTER_COMPONENT(LineRenderer);
REGISTER_COMPONENT(TrailRenderer);

void LineRenderer::Describe(Schema<LineRenderer>& schema) {
    schema.Base<Renderer>()
        .Field("points", &LineRenderer::_points)
        .Field("width", &LineRenderer::_width)
        .Field("endScale", &LineRenderer::_endScale)
        .Field("endTint", &LineRenderer::_endTint)
        .Field("worldSpace", &LineRenderer::_worldSpace)
        .Field("dotSpacing", &LineRenderer::_dotSpacing);
}

Renderer::Extent LineRenderer::LocalExtent() const {
    Box box = kEmptyBox;
    for (const Vec2& point : _points) {
        Include(box, point);
    }
    // The wider end decides: a width of 0.1 with an end scale of 3 grows the box by 0.15, while an
    // end scale below 1 leaves it at 0.05.
    return Extent::Of(Grown(box, Vec2(_width * std::max(_endScale, 1.0f) / 2)));
}

void LineRenderer::Draw(Painter& painter, Color color) const {
    std::vector<float> distances(_points.size());
    for (size_t i = 1; i < _points.size(); ++i) {
        distances[i] = distances[i - 1] + glm::distance(_points[i - 1], _points[i]);
    }
    const auto pointAt = [&](Vec2 position, float distance) {
        const float share = InverseLerp(0, distances.back(), distance);
        return StrokePoint{position, _width * Lerp(1, _endScale, share), color * Lerp(kWhite, _endTint, share)};
    };
    if (_dotSpacing <= 0) {
        std::vector<StrokePoint> stroke;
        for (size_t i = 0; i < _points.size(); ++i) {
            stroke.push_back(pointAt(_points[i], distances[i]));
        }
        painter.DrawStroke(stroke);
        return;
    }
    // The distance runs on from one segment to the next, so corners do not upset the spacing: with
    // segments of length 1 and a spacing of 0.4, the dots fall at 0, 0.4, 0.8, 1.2 and so on.
    float distance = 0;
    for (size_t i = 1; i < _points.size(); ++i) {
        for (; distance <= distances[i]; distance += _dotSpacing) {
            const float share = InverseLerp(distances[i - 1], distances[i], distance);
            const StrokePoint dot = pointAt(Lerp(_points[i - 1], _points[i], share), distance);
            painter.DrawCircle(dot.position, dot.width / 2, {.color = dot.color});
        }
    }
}

void TrailRenderer::Describe(Schema<TrailRenderer>& schema) {
    schema.Base<LineRenderer>().Field("seconds", &TrailRenderer::_seconds).Operation("Clear", &TrailRenderer::Clear);
}

TrailRenderer::TrailRenderer() {
    _endScale = 0.2f;
    _endTint = kWhite.WithAlpha(0);
}

void TrailRenderer::Clear() {
    _points.clear();
    _times.clear();
}

void TrailRenderer::WhenDisabled() {
    LineRenderer::WhenDisabled();
    Clear();
}

void TrailRenderer::AfterFrame() {
    const Vec2 position(Owner().DrawMatrix()[3]);
    // The test for empty comes first because there is no front point to compare with then. An
    // object that stands still adds nothing.
    if (_times.empty() || position != _points.front()) {
        _points.insert(_points.begin(), position);
        _times.push_front(Time::Now());
    }
    // The latest point is kept however old it is, so a resting object still has a place to compare
    // with.
    while (_times.size() > 1 && Time::Now() - _times.back() > _seconds) {
        _times.pop_back();
    }
    // The oldest points are at the back too, so cutting the length drops just those whose times
    // have gone.
    _points.resize(_times.size());
}

}  // namespace Engine
