#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "engine/core/color.h"
#include "engine/core/enum_names.h"
#include "engine/core/math.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/sprite.h"
#include "engine/render/text_layout.h"

namespace Engine {

class Atlas;
class DrawList;
struct Vertex;

struct ShapeStyle {
    Color color;

    // With this, the shape blends from `color` at its top to this at its bottom.
    std::optional<Color> bottomColor;

    // Of a box's corners; half its shorter side at most.
    float radius = 0;

    // Above 0, only a band this wide inside the edge is drawn.
    float outline = 0;

    // The width over which the edge fades, for shadows and halos.
    float blur = 0;
};

// Where the shown part of a partly filled picture starts. The radial ones start at the top.
enum class FillFrom { Left, Right, Bottom, Top, Clockwise, CounterClockwise };
ENUM_NAMES(FillFrom, Left, Right, Bottom, Top, Clockwise, CounterClockwise);

struct SpriteStyle {
    Color tint;

    // Above 0, a border of this many of the picture's pixels keeps its size, at `sliceScale` units a pixel, and only
    // the middle stretches.
    float slice = 0;
    float sliceScale = 1;

    float fill = 1;
    FillFrom fillFrom = FillFrom::Left;
};

struct StrokePoint {
    Vec2 position;
    float width = 1;
    Color color;
};

// Things fade out from `start` to `end` units in front of a perspective camera. With no `end` they do not.
struct Fog {
    float start = 0;
    float end = 0;

    float Visibility(float distance) const { return end > start ? 1 - InverseLerp(start, end, distance) : 1; }
};

// Records anti-aliased shapes, pictures and text for Graphics to draw, the later over the earlier. y is up.
class Painter {
    struct State {
        // To the window's pixels.
        Mat4 transform{1};
        Box clipPixels;
        float alpha = 1;
        bool additive = false;
        Fog fog;
    };

public:
    // Puts back the transform, clip, alpha and blending as they were when it was made.
    class Scope {
    public:
        explicit Scope(Painter& painter) : _painter(painter), _saved(painter._state) {}
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        ~Scope() { _painter._state = _saved; }

    private:
        Painter& _painter;
        State _saved;
    };

    Painter(DrawList& list, Atlas& atlas, Vec2 sizePixels);

    // Each of these adds to what is in force.
    void Apply(const Mat4& transform) { _state.transform *= transform; }
    void Translate(Vec2 offset);
    void Rotate(float degrees);
    void Scale(Vec2 factor);
    void Scale(float factor) { Scale(Vec2(factor)); }
    void Fade(float alpha) { _state.alpha *= alpha; }

    // To the upright rectangle around the transformed box.
    void Clip(const Box& box);

    // Colours add light in place of covering.
    void SetAdditive(bool additive) { _state.additive = additive; }
    void SetFog(Fog fog) { _state.fog = fog; }

    // How many of the window's pixels a unit covers at the origin.
    float PixelsPerUnit() const;

    void DrawBox(const Box& box, const ShapeStyle& style);
    void DrawCircle(Vec2 center, float radius, const ShapeStyle& style);

    // A soft light that fades from the centre to nothing at the radius.
    void DrawGlow(Vec2 center, float radius, Color color);

    // Lines have round ends. An arc starts at a heading, clockwise from up, and its radius is that of its middle.
    void DrawArc(Vec2 center, float radius, float width, float startHeading, float sweepDegrees, Color color);
    void DrawLine(Vec2 from, Vec2 to, float width, Color color);
    void DrawPolyline(std::span<const Vec2> points, float width, Color color);
    void DrawStroke(std::span<const StrokePoint> points);

    // Convex, or at least with every corner in sight of its middle.
    void DrawPolygon(std::span<const Vec2> corners, Color color);
    void DrawMesh(const Mesh& mesh, Color color);

    // Stretched over the box: see Sprite::FitInto.
    void DrawSprite(const Sprite& sprite, const Box& box, const SpriteStyle& style = {});
    void DrawIcon(std::string_view iconName, Vec2 center, float size, Color color);

    // Aligned in the box, which may be a point. What is drawn every frame does better to keep its layout.
    void DrawText(std::string_view text, const Box& box, const TextStyle& style, Color color);
    void DrawText(const TextLayout& layout, const Box& box, Color color);

    // With the values that the material has now.
    void DrawMaterial(const Material& material, const Box& box, Color color = kWhite);

    // Replaces what has been drawn in the box by what the material makes of it.
    void DrawPass(const Material& material, const Box& box);

    // Paints over what lies in the box but outside its rounded corners.
    void CoverCorners(const Box& box, float radius, Color color);

private:
    struct Shape;
    struct Picture;

    Vec2 PixelsPerUnitByAxis() const;
    Vec4 ToPixels(Vec2 point) const;
    Box ToPixels(const Box& box) const;
    Vec4 Ink(Color color) const;
    bool IsUpright() const;
    bool IsHidden(Color color) const;
    bool IsClippedAway(const Box& box) const;
    bool IsClippedAway(const std::array<Vertex, 4>& corners) const;
    void AddFace(const Mesh::Face& face, Color color);
    Vec4 MeshInk(Color shade, float distance) const;
    bool AddRingOfBand(const Mesh::Band& band, Color color);

    Shape MakeShape(const Box& box, const ShapeStyle& style) const;
    Vertex ShapeVertex(const Shape& shape, Vec2 point) const;
    void AddShapePart(const Shape& shape, const Box& part);
    void AddLargeBox(const Shape& shape);
    void AddRing(const Shape& shape);
    void AddStrip(std::span<const StrokePoint> points);
    void AddFringe(std::uint32_t from, std::uint32_t to);
    void AddCorners(const Box& box, glm::ivec2 made, Vec4 ink);
    void AddBox(const Box& box, const Box& source, Vec4 ink);
    void AddPicturePart(const Picture& picture, const Box& part, const Box& share);
    void AddSlices(const Picture& picture, const Box& box, Vec2 border, Vec2 borderShare);
    void AddSector(const Picture& picture, const Box& box, float turns);
    void AddGlyph(int face, char32_t character, Vec2 origin, float size, Vec4 ink);

    DrawList& _list;
    Atlas& _atlas;
    State _state;
};

}  // namespace Engine
