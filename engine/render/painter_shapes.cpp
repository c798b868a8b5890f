#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

#include "engine/render/boxes.h"
#include "engine/render/draw_list.h"
#include "engine/render/mesh.h"
#include "engine/render/painter.h"

namespace Engine {
namespace {

using Kind = DrawList::Kind;

// The outline width of a filled shape.
constexpr float kSolid = 1e6f;

// From this size on, it pays to leave the inside of a shape to a cheaper shader, or out.
constexpr float kLargeAreaPixels = 96 * 96;
constexpr int kRingSegments = 24;
constexpr float kArcErrorPixels = 0.1f;
constexpr float kMaxArcSegments = 256;

// A stroke that turns more sharply is drawn as two, for its corner would grow into a spike.
constexpr float kSharpTurnCosine = 0.5f;

// How a mesh's face is grown to be smoothed: edges shorter than this have no side; a corner between two smoothed edges
// stays if they are more nearly parallel than this, and goes no further than this if they meet sharply; one between a
// smoothed edge and another goes this far along the other, which takes an edge that meets it square a pixel and a half
// out, and one that meets it at 42 degrees a pixel; and an edge that is not smoothed lies this far away.
constexpr float kShortestEdgePixels = 1e-3f;
constexpr float kLeastCornerSine = 0.05f;
constexpr float kMostGrowthPixels = 4;
constexpr float kAlongSharedEdgePixels = 1.5f;
constexpr float kFarInsidePixels = 1e4f;

// A band's rim is taken for a circle on the screen if points round it lie this near to one about its centre; the
// polygon that its ring is drawn in lies no further than this beyond the outer circle's fading edge.
constexpr int kRimSamples = 8;
constexpr float kRimRoundnessPixels = 0.25f;
constexpr float kRingSlackPixels = 1.5f;

Vec2 LeftOf(Vec2 direction) {
    return {-direction.y, direction.x};
}

// How a face's first three corners go round on the screen, even if some are behind the camera.
bool FacesViewer(const Vec4& a, const Vec4& b, const Vec4& c) {
    return glm::dot(Vec3(a.x, a.y, a.w), glm::cross(Vec3(b.x, b.y, b.w), Vec3(c.x, c.y, c.w))) > 0;
}

// An edge's line on the screen, through its corners' positions taken as points of the projective plane, so that it
// is found even with a corner behind the camera: times w, how far inside the edge a point lies, in pixels. None for an
// edge too short to have a side, as a triangle's repeated corner makes.
std::optional<Vec3> EdgeLine(const Vec4& from, const Vec4& to) {
    const Vec3 line = glm::cross(Vec3(from.x, from.y, from.w), Vec3(to.x, to.y, to.w));
    const float length = glm::length(Vec2(line));
    if (length <= kShortestEdgePixels * std::abs(from.w * to.w)) {
        return std::nullopt;
    }
    return line / length;
}

// Where a corner between two smoothed edges goes: a pixel beyond each. It stays if they are nearly parallel, and goes
// no further than a few pixels at a sharp corner.
Vec2 Mitred(Vec2 corner, const Vec3& before, const Vec3& after) {
    const glm::mat2 normals = glm::transpose(glm::mat2(Vec2(before), Vec2(after)));
    if (std::abs(glm::determinant(normals)) < kLeastCornerSine) {
        return corner;
    }
    const Vec2 offset = glm::inverse(normals) * (Vec2(-1) - Vec2(before.z, after.z)) - corner;
    return corner + offset * std::min(1.0f, kMostGrowthPixels / std::max(glm::length(offset), 1e-6f));
}

// Grows a face beyond each of its outlined edges, over which the shader fades it out, and gives each corner how far
// inside each of those edges it lies, times w, which the rasteriser's interpolation keeps exact on the screen. A corner
// between a smoothed edge and one that is not goes along the other edge, by as much as the face that shares that edge
// moves it, so that the two still meet without a crack. An edge with a corner behind the camera is not smoothed, and
// such a corner stays where it is.
void SmoothEdges(std::array<Vertex, 4>& corners, const std::array<bool, 4>& isOutline) {
    constexpr size_t kCount = 4;
    const auto inFront = [&](size_t corner) { return corners[corner].position.w >= kNearestDistance; };
    const auto onScreen = [&](size_t corner) { return Vec2(corners[corner].position) / corners[corner].position.w; };
    std::array<std::optional<Vec3>, kCount> lines;
    std::array<bool, kCount> isSmoothed{};
    for (size_t i = 0; i < kCount; ++i) {
        const size_t next = (i + 1) % kCount;
        lines[i] = EdgeLine(corners[i].position, corners[next].position);
        isSmoothed[i] = lines[i] && isOutline[i] && inFront(i) && inFront(next);
    }
    // Where a corner in front of the camera goes on the screen.
    const auto grown = [&](size_t i) {
        // The edges on either side, past a triangle's repeated corner.
        const size_t before = lines[(i + kCount - 1) % kCount] ? (i + kCount - 1) % kCount : (i + kCount - 2) % kCount;
        const size_t after = lines[i] ? i : (i + 1) % kCount;
        const Vec2 corner = onScreen(i);
        if (!lines[before] || !lines[after] || (!isSmoothed[before] && !isSmoothed[after])) {
            return corner;
        }
        if (isSmoothed[before] && isSmoothed[after]) {
            return Mitred(corner, *lines[before], *lines[after]);
        }
        // Along the edge that is not smoothed, away from its other end.
        const size_t otherEnd = isSmoothed[before] ? (after + 1) % kCount : before;
        return inFront(otherEnd) ? corner + glm::normalize(corner - onScreen(otherEnd)) * kAlongSharedEdgePixels
                                 : corner;
    };
    std::array<Vec4, kCount> positions;
    for (size_t i = 0; i < kCount; ++i) {
        const Vec4& position = corners[i].position;
        positions[i] = inFront(i) ? Vec4(grown(i) * position.w, position.z, position.w) : position;
    }
    for (size_t i = 0; i < kCount; ++i) {
        corners[i].position = positions[i];
        const Vec3 at{positions[i].x, positions[i].y, positions[i].w};
        for (size_t edge = 0; edge < kCount; ++edge) {
            corners[i].shape[static_cast<int>(edge)] =
                isSmoothed[edge] ? glm::dot(*lines[edge], at) : kFarInsidePixels * positions[i].w;
        }
    }
}

// Adds a ribbon round a ring in so many segments: `rung` gives the inner and the outer corner in a direction, and the
// first rung is repeated at the end to close it.
template <class Rung>
void AddRungsRound(DrawList& list, int segments, Rung rung) {
    for (int i = 0; i <= segments; ++i) {
        const Vec2 direction = DirectionOf(360.0f * static_cast<float>(i % segments) / static_cast<float>(segments));
        const auto [inner, outer] = rung(direction);
        list.AddRung(inner, outer, i == 0);
    }
}

}  // namespace

// A rounded box as the shader wants it: its measures are in pixels.
struct Painter::Shape {
    Box box;

    // The box with its fading edge.
    Box reach;
    Vec2 pixelsPerUnit;
    Vec4 measures;
    Vec2 edge;
    Vec4 topInk;
    Vec4 bottomInk;
};

void Painter::DrawBox(const Box& box, const ShapeStyle& style) {
    const Vec2 size = box.Size();
    if (!(size.x > 0 && size.y > 0) || (IsHidden(style.color) && IsHidden(style.bottomColor.value_or(kClear)))) {
        return;
    }
    const Shape shape = MakeShape(box, style);
    if (IsClippedAway(shape.reach)) {
        return;
    }
    const bool isLarge = shape.measures.x * shape.measures.y * 4 > kLargeAreaPixels;
    const bool isCircle = style.radius * 2 >= std::max(size.x, size.y);
    if (isLarge && isCircle && style.outline > 0) {
        AddRing(shape);
    } else if (isLarge && !isCircle && IsUpright()) {
        AddLargeBox(shape);
    } else {
        AddShapePart(shape, shape.reach);
    }
}

void Painter::DrawCircle(Vec2 center, float radius, const ShapeStyle& style) {
    ShapeStyle round = style;
    round.radius = kUnbounded;
    DrawBox(Box::Around(center, Vec2(radius * 2)), round);
}

void Painter::DrawGlow(Vec2 center, float radius, Color color) {
    DrawCircle(center, radius / 2, {.color = color, .blur = radius});
}

void Painter::DrawArc(Vec2 center, float radius, float width, float startHeading, float sweepDegrees, Color color) {
    if (IsHidden(color) || sweepDegrees == 0 || !(radius > 0)) {
        return;
    }
    if (std::abs(sweepDegrees) >= 360) {
        DrawCircle(center, radius + width / 2, {.color = color, .outline = width});
        return;
    }
    const float stepDegrees = std::sqrt(8 * kArcErrorPixels / (radius * PixelsPerUnit())) * kRadToDeg;
    const float segments = Clamp(std::ceil(std::abs(sweepDegrees) / stepDegrees), 2, kMaxArcSegments);
    std::vector<StrokePoint> points;
    for (float i = 0; i <= segments; ++i) {
        points.push_back({center + DirectionOf(startHeading + sweepDegrees * i / segments) * radius, width, color});
    }
    DrawStroke(points);
}

void Painter::DrawLine(Vec2 from, Vec2 to, float width, Color color) {
    DrawStroke(std::array{StrokePoint{from, width, color}, StrokePoint{to, width, color}});
}

void Painter::DrawPolyline(std::span<const Vec2> points, float width, Color color) {
    std::vector<StrokePoint> stroke;
    for (const Vec2& point : points) {
        stroke.push_back({point, width, color});
    }
    DrawStroke(stroke);
}

void Painter::DrawStroke(std::span<const StrokePoint> points) {
    if (points.empty() || IsHidden(kWhite)) {
        return;
    }
    const float shortest = 0.25f / PixelsPerUnit();
    std::vector<StrokePoint> strip{points.front()};
    Vec2 direction{0};
    for (const StrokePoint& point : points.subspan(1)) {
        const Vec2 step = point.position - strip.back().position;
        const float length = glm::length(step);
        if (!(length > shortest)) {
            continue;
        }
        if (strip.size() > 1 && glm::dot(step / length, direction) < kSharpTurnCosine) {
            AddStrip(strip);
            strip.erase(strip.begin(), strip.end() - 1);
        }
        direction = step / length;
        strip.push_back(point);
    }
    AddStrip(strip);
}

void Painter::DrawPolygon(std::span<const Vec2> corners, Color color) {
    if (corners.size() < 3 || IsHidden(color)) {
        return;
    }
    _list.Use(Kind::Flat, _state.clipPixels);
    Vec2 middle{0};
    for (const Vec2& corner : corners) {
        middle += corner / static_cast<float>(corners.size());
    }
    const Vec4 ink = Ink(color);
    const Vertex hub{ToPixels(middle), ink};
    for (size_t i = 0; i < corners.size(); ++i) {
        Vertex from{ToPixels(corners[i]), ink};
        Vertex to{ToPixels(corners[(i + 1) % corners.size()]), ink};
        if (!FacesViewer(hub.position, from.position, to.position)) {
            std::swap(from, to);
        }
        const std::uint32_t fromIndex = _list.Add(from);
        const std::uint32_t toIndex = _list.Add(to);
        _list.AddTriangle(_list.Add(hub), fromIndex, toIndex);
        AddFringe(fromIndex, toIndex);
    }
}

void Painter::DrawMesh(const Mesh& mesh, Color color) {
    const auto faces = mesh.Faces();
    const auto bands = mesh.Bands();
    auto band = bands.begin();
    for (size_t i = 0; i < faces.size(); ++i) {
        if (band != bands.end() && band->firstFace == i) {
            const Mesh::Band& starting = *band++;
            if (AddRingOfBand(starting, color)) {
                i += starting.faceCount - 1;
                continue;
            }
        }
        AddFace(faces[i], color);
    }
}

void Painter::AddFace(const Mesh::Face& face, Color color) {
    std::array<Vertex, 4> corners;
    for (size_t i = 0; i < corners.size(); ++i) {
        corners[i].position = _state.transform * Vec4(face.corners[i], 1);
    }
    if (!FacesViewer(corners[0].position, corners[1].position, corners[2].position) || IsClippedAway(corners)) {
        return;
    }
    for (size_t i = 0; i < corners.size(); ++i) {
        corners[i].color = MeshInk(face.colors[i] * color, corners[i].position.w);
    }
    SmoothEdges(corners, face.isOutline);
    _list.Use(Kind::Face, _state.clipPixels);
    _list.AddQuad(corners);
}

Vec4 Painter::MeshInk(Color shade, float distance) const {
    const float alpha = shade.a * _state.alpha * _state.fog.Visibility(distance);
    return Vec4(shade.r, shade.g, shade.b, _state.additive ? 0 : 1) * alpha;
}

// A band seen end-on from inside covers the ring between the circles of its rims, the nearer of which holds the
// other. Its triangles go round between a polygon about the outer circle and one inside the inner, each grown by the
// pixel over which the band fades, with as many corners as keep the outer polygon near its circle. It is drawn so when
// that takes fewer triangles than its faces; otherwise, or when a rim is not a circle on the screen, this adds nothing.
bool Painter::AddRingOfBand(const Mesh::Band& band, Color color) {
    struct Rim {
        Vec2 centre;
        float radius = 0;
        float distance = 0;
    };
    std::array<Rim, 2> rims;
    for (size_t side = 0; side < rims.size(); ++side) {
        const Vec4 centre = _state.transform * Vec4(band.centres[side], 1);
        if (centre.w < kNearestDistance) {
            return false;
        }
        rims[side] = {Vec2(centre) / centre.w, 0, centre.w};
        float least = std::numeric_limits<float>::max();
        float most = 0;
        for (int i = 0; i < kRimSamples; ++i) {
            const Vec2 direction = DirectionOf(360.0f * static_cast<float>(i) / kRimSamples);
            const Vec3 onRim = band.centres[side] + band.spokes[0] * direction.x + band.spokes[1] * direction.y;
            const Vec4 point = _state.transform * Vec4(onRim, 1);
            if (point.w < kNearestDistance) {
                return false;
            }
            const float radius = glm::distance(Vec2(point) / point.w, rims[side].centre);
            least = std::min(least, radius);
            most = std::max(most, radius);
        }
        if (most - least > kRimRoundnessPixels) {
            return false;
        }
        rims[side].radius = (least + most) / 2;
    }
    if (rims[0].radius < rims[1].radius) {
        std::swap(rims[0], rims[1]);
    }
    const auto& [outer, inner] = rims;
    if (glm::distance(outer.centre, inner.centre) + inner.radius >= outer.radius) {
        return false;
    }
    const float reach = outer.radius + 1;
    const int segments = CeilToInt(kPi / std::acos(reach / (reach + kRingSlackPixels)));
    if (static_cast<size_t>(segments) >= band.faceCount) {
        return false;
    }
    const float outerCorner = reach / std::cos(kPi / static_cast<float>(segments));
    const Box shown = Intersection(Grown({outer.centre, outer.centre}, Vec2(outerCorner)), _state.clipPixels);
    if (shown.Size().x <= 0 || shown.Size().y <= 0) {
        return true;
    }
    const float innerCorner = std::max(inner.radius - 1, 0.0f);
    const Vec2 radii{outer.radius, inner.radius};
    const auto vertex = [&](Vec2 at, const Rim& rim) {
        const Vec2 fromOuter = at - outer.centre;
        const Vec2 fromInner = at - inner.centre;
        return Vertex{.position = Vec4(at, 0, 1),
                      .color = MeshInk(band.color * color, rim.distance),
                      .shape = Vec4(fromOuter, fromInner),
                      .edge = radii};
    };
    _list.Use(Kind::Ring, _state.clipPixels);
    AddRungsRound(_list, segments, [&](Vec2 direction) {
        return std::pair(vertex(inner.centre + direction * innerCorner, inner),
                         vertex(outer.centre + direction * outerCorner, outer));
    });
    return true;
}

// Whether a face, with the pixel beyond its edges over which it fades, lies wholly beyond one side of the clip, as the
// sides of the tunnel's nearest lengths do.
bool Painter::IsClippedAway(const std::array<Vertex, 4>& corners) const {
    const Box reach = Grown(_state.clipPixels, Vec2(1));
    const auto beyond = [&](auto isBeyond) {
        return std::all_of(corners.begin(), corners.end(), [&](const Vertex& corner) {
            return corner.position.w >= kNearestDistance && isBeyond(Vec2(corner.position) / corner.position.w);
        });
    };
    return beyond([&](Vec2 at) { return at.x < reach.min.x; }) || beyond([&](Vec2 at) { return at.x > reach.max.x; }) ||
           beyond([&](Vec2 at) { return at.y < reach.min.y; }) || beyond([&](Vec2 at) { return at.y > reach.max.y; });
}

void Painter::CoverCorners(const Box& box, float radius, Color color) {
    if (radius <= 0) {
        return;
    }
    Shape shape = MakeShape(box, {.color = color, .radius = radius});
    shape.edge.x = -shape.edge.x;
    for (const Vec2& corner : CornersOf(box)) {
        const Vec2 inner = glm::clamp(corner, box.min + radius, box.max - radius);
        AddShapePart(shape, {glm::min(corner, inner), glm::max(corner, inner)});
    }
}

Painter::Shape Painter::MakeShape(const Box& box, const ShapeStyle& style) const {
    Vec2 scale = PixelsPerUnitByAxis();
    const float lesserScale = std::min(scale.x, scale.y);
    if (style.radius * 2 >= std::max(box.Size().x, box.Size().y)) {
        // A stretched circle is an oval, whereas a stretched box keeps its corners round.
        scale = Vec2(lesserScale);
    }
    const Vec2 half = box.Size() / 2.0f * scale;
    const float radius = std::min({style.radius * lesserScale, half.x, half.y});
    const float outline = style.outline > 0 ? style.outline * lesserScale : kSolid;
    const float blur = style.blur * lesserScale;
    const float edge = std::max(blur, 1.0f);

    // What is thinner than a pixel is drawn fainter.
    const float strength = std::min({outline, half.x * 2, half.y * 2, 1.0f});
    return {.box = box,
            .reach = Grown(box, edge / 2 / scale),
            .pixelsPerUnit = scale,
            .measures = {half, radius, std::max(outline, 1.0f)},
            .edge = {1 / edge, blur > 1 ? 1 : 0},
            .topInk = Ink(style.color) * strength,
            .bottomInk = Ink(style.bottomColor.value_or(style.color)) * strength};
}

Vertex Painter::ShapeVertex(const Shape& shape, Vec2 point) const {
    const float height = Clamp01((point.y - shape.box.min.y) / shape.box.Size().y);
    return {ToPixels(point), LerpUnclamped(shape.bottomInk, shape.topInk, height),
            (point - shape.box.Center()) * shape.pixelsPerUnit, shape.measures, shape.edge};
}

void Painter::AddShapePart(const Shape& shape, const Box& part) {
    _list.Use(Kind::Shape, _state.clipPixels);
    const auto at = CornersOf(part);
    _list.AddQuad(
        {ShapeVertex(shape, at[0]), ShapeVertex(shape, at[1]), ShapeVertex(shape, at[2]), ShapeVertex(shape, at[3])});
}

void Painter::AddLargeBox(const Shape& shape) {
    const bool isSolid = shape.measures.w == kSolid;
    const float sidePixels = 0.5f / shape.edge.x + (isSolid ? 0 : shape.measures.w);
    const Box inner = Grown(shape.box, -Vec2(sidePixels, sidePixels + shape.measures.z) / shape.pixelsPerUnit);
    const Box& outer = shape.reach;
    if (inner.Size().x <= 0 || inner.Size().y <= 0) {
        AddShapePart(shape, outer);
        return;
    }
    AddShapePart(shape, {outer.min, {outer.max.x, inner.min.y}});
    AddShapePart(shape, {{outer.min.x, inner.max.y}, outer.max});
    AddShapePart(shape, {{outer.min.x, inner.min.y}, {inner.min.x, inner.max.y}});
    AddShapePart(shape, {{inner.max.x, inner.min.y}, {outer.max.x, inner.max.y}});
    if (isSolid) {
        _list.Use(shape.topInk.a == 1 && shape.bottomInk.a == 1 ? Kind::Opaque : Kind::Flat, _state.clipPixels);
        const auto at = CornersOf(inner);
        _list.AddQuad({ShapeVertex(shape, at[0]), ShapeVertex(shape, at[1]), ShapeVertex(shape, at[2]),
                       ShapeVertex(shape, at[3])});
    }
}

void Painter::AddRing(const Shape& shape) {
    const float edgePixels = 0.5f / shape.edge.x;
    const float outer = (shape.measures.x + edgePixels) / std::cos(kPi / kRingSegments) / shape.pixelsPerUnit.x;
    const float inner = std::max(shape.measures.x - shape.measures.w - edgePixels, 0.0f) / shape.pixelsPerUnit.x;
    const Vec2 center = shape.box.Center();
    _list.Use(Kind::Shape, _state.clipPixels);
    AddRungsRound(_list, kRingSegments, [&](Vec2 direction) {
        return std::pair(ShapeVertex(shape, center + direction * inner),
                         ShapeVertex(shape, center + direction * outer));
    });
}

// The shader sees a straight capsule, which the ribbon bends along the points.
void Painter::AddStrip(std::span<const StrokePoint> points) {
    if (points.size() == 1) {
        DrawCircle(points[0].position, points[0].width / 2, {.color = points[0].color});
        return;
    }
    const float scale = PixelsPerUnit();
    const auto rung = [&](const StrokePoint& point, Vec2 along, Vec2 across, float end, bool isFirst) {
        const float radius = std::max(point.width * scale, 1.0f) / 2;
        const float reach = radius + 0.5f;
        const Vec4 ink = Ink(point.color) * Clamp01(point.width * scale);
        const auto vertex = [&](float side) {
            const Vec2 position = point.position + (along * end + across * side) * reach / scale;
            return Vertex{ToPixels(position), ink, Vec2(end, side) * reach, {radius, radius, radius, kSolid}, {1, 0}};
        };
        _list.AddRung(vertex(1), vertex(-1), isFirst);
    };
    _list.Use(Kind::Shape, _state.clipPixels);
    Vec2 before = glm::normalize(points[1].position - points[0].position);
    rung(points.front(), before, LeftOf(before), -1, true);
    for (size_t i = 0; i < points.size(); ++i) {
        const Vec2 after = i + 1 < points.size() ? glm::normalize(points[i + 1].position - points[i].position) : before;
        rung(points[i], after, LeftOf(before + after) / (1 + glm::dot(before, after)), 0, false);
        before = after;
    }
    rung(points.back(), before, LeftOf(before), 1, false);
}

// Smooths an edge of a counter-clockwise face with a band, a pixel wide, that fades outwards. The band shares the
// edge's corners, already in the list, so that the rasteriser has two corners fewer to take in.
void Painter::AddFringe(std::uint32_t from, std::uint32_t to) {
    const Vec4 fromPosition = _list.Vertices()[from].position;
    const Vec4 toPosition = _list.Vertices()[to].position;
    if (fromPosition.w < kNearestDistance || toPosition.w < kNearestDistance) {
        return;
    }
    const Vec2 outwards = LeftOf(Normalized(Vec2(fromPosition) / fromPosition.w - Vec2(toPosition) / toPosition.w));
    const auto beyond = [&](const Vec4& position) {
        return _list.Add({position + Vec4(outwards * position.w, 0, 0), Vec4(0)});
    };
    const std::uint32_t beyondFrom = beyond(fromPosition);
    const std::uint32_t beyondTo = beyond(toPosition);
    _list.AddTriangle(from, beyondFrom, beyondTo);
    _list.AddTriangle(from, beyondTo, to);
}

}  // namespace Engine
