/*
 * Keeps the drawing state and turns boxes in local units into vertices in the window's pixels for
 * the draw list. Positions stay homogeneous: w carries the distance from the camera, and the
 * helpers here divide by it where they need a place on the screen. DrawMaterial and DrawPass
 * choose the material and clip in the list first, then add the vertices that use them.
 */
#include "engine/render/painter.h"

#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/boxes.h"
#include "engine/render/draw_list.h"

namespace Engine {
namespace {

constexpr float kFaintestAlpha = 0.002f;
const Box kUnitBox{{0, 0}, {1, 1}};

}  // namespace

Painter::Painter(DrawList& list, Atlas& atlas, Vec2 sizePixels) : _list(list), _atlas(atlas) {
    _state.clipPixels = {{0, 0}, sizePixels};
}

void Painter::Translate(Vec2 offset) {
    // The last column is where the origin lands, so putting the mapped offset there equals
    // multiplying by a translation. The offset is measured along the axes as already turned and
    // scaled.
    _state.transform[3] = ToPixels(offset);
}

void Painter::Rotate(float degrees) {
    if (degrees != 0) {
        _state.transform = glm::rotate(_state.transform, degrees * kDegToRad, kForward);
    }
}

void Painter::Scale(Vec2 factor) {
    _state.transform[0] *= factor.x;
    _state.transform[1] *= factor.y;
}

void Painter::Clip(const Box& box) {
    const Box pixels = ToPixels(box);
    Box& clip = _state.clipPixels;
    // Clamping to the old clip means that it can only shrink. A box wholly outside leaves it
    // empty: a clip from 0 to 100 and a box from 150 to 200 give 100 to 100.
    clip.min = glm::clamp(glm::round(pixels.min), clip.min, clip.max);
    clip.max = glm::clamp(glm::round(pixels.max), clip.min, clip.max);
}

float Painter::PixelsPerUnit() const {
    const Vec2 scale = PixelsPerUnitByAxis();
    return std::max(scale.x, scale.y);
}

void Painter::DrawMaterial(const Material& material, const Box& box, Color color) {
    if (material.HasShader() && !IsHidden(color) && !IsClippedAway(box)) {
        const Box pixels = ToPixels(box);
        _list.UseMaterial(DrawList::Kind::Material, _state.clipPixels, material, pixels);
        const Material::Definition& definition = *material.GetDefinition();
        // A grid of coloured corners, as many as the material's lowered resolution asks for, takes
        // the place of one quad.
        if (definition.opaque && definition.resolution < 1) {
            AddCorners(box, definition.MadeSize(pixels.Size()), Ink(color));
        } else {
            AddBox(box, kUnitBox, Ink(color));
        }
    }
}

void Painter::DrawPass(const Material& material, const Box& box) {
    if (material.HasShader()) {
        _list.UseMaterial(DrawList::Kind::Pass, _state.clipPixels, material, ToPixels(box));
        // Plain white ink, so neither the fade nor the fog in force weakens a pass.
        AddBox(box, kUnitBox, Vec4(1));
    }
}

Vec2 Painter::PixelsPerUnitByAxis() const {
    const Mat4& matrix = _state.transform;
    const Vec2 origin = Vec2(matrix[3]) / matrix[3].w;
    // The rate at which the divided position moves along an axis, taken at the origin. Subtracting
    // origin times w accounts for the axis also leading nearer or farther.
    const auto along = [&](const Vec4& axis) { return glm::length(Vec2(axis) - origin * axis.w) / matrix[3].w; };
    return {along(matrix[0]), along(matrix[1])};
}

Vec4 Painter::ToPixels(Vec2 point) const {
    return _state.transform[0] * point.x + _state.transform[1] * point.y + _state.transform[3];
}

Box Painter::ToPixels(const Box& box) const {
    Box pixels = kEmptyBox;
    for (const Vec2& corner : CornersOf(box)) {
        const Vec4 point = ToPixels(corner);
        // The floor on w keeps a corner at or behind the camera from dividing by zero or flipping
        // to the other side.
        Include(pixels, Vec2(point) / std::max(point.w, kNearestDistance));
    }
    return pixels;
}

Vec4 Painter::Ink(Color color) const {
    // Colour is multiplied by alpha here. Red at alpha 0.5 becomes (0.5, 0, 0, 0.5), or (0.5, 0,
    // 0, 0) when additive, which adds light and covers nothing.
    const float alpha = Clamp01(color.a) * _state.alpha * _state.fog.Visibility(_state.transform[3].w);
    return {color.r * alpha, color.g * alpha, color.b * alpha, _state.additive ? 0 : alpha};
}

bool Painter::IsUpright() const {
    const Mat4& matrix = _state.transform;
    const float skew = std::abs(matrix[0].y) + std::abs(matrix[1].x);
    // The strict comparison also turns down mirrored, half-turned and zero scales, since the
    // lesser scale is then not above 0.
    return skew < 1e-4f * std::min(matrix[0].x, matrix[1].y) && matrix[0].w == 0 && matrix[1].w == 0;
}

bool Painter::IsHidden(Color color) const {
    const Mat4& matrix = _state.transform;
    const bool isFlattened = Vec2(matrix[0]) == Vec2(0) || Vec2(matrix[1]) == Vec2(0);
    // Written as a negation so that an alpha that is not a number counts as hidden.
    return !(color.a * _state.alpha > kFaintestAlpha) || isFlattened || matrix[3].w < kNearestDistance;
}

bool Painter::IsClippedAway(const Box& box) const {
    return !ToPixels(box).Overlaps(_state.clipPixels);
}

// A corner on the middle of each pixel made, and one on each edge. A software rasteriser fills triangles whose corners
// have colours many times more quickly than it shades or stretches a picture over them, and what is smooth enough to
// be made at a share of the pixels is as smooth drawn so.
void Painter::AddCorners(const Box& box, glm::ivec2 made, Vec4 ink) {
    // Two pixels give the stops 0, 0.25, 0.75 and 1.
    const auto stops = [](int count) {
        std::vector<float> shares{0};
        for (int i = 0; i < count; ++i) {
            shares.push_back((static_cast<float>(i) + 0.5f) / static_cast<float>(count));
        }
        shares.push_back(1);
        return shares;
    };
    const std::vector<float> across = stops(made.x);
    const std::vector<float> up = stops(made.y);
    const auto corner = [&](size_t x, size_t y) {
        const Vec2 uv(across[x], up[y]);
        return Vertex{ToPixels(box.min + uv * box.Size()), ink, uv};
    };
    for (size_t y = 1; y < up.size(); ++y) {
        for (size_t x = 1; x < across.size(); ++x) {
            // The cells are cut along their two diagonals in turn, so that the grid leans no way.
            const std::array quad{corner(x - 1, y - 1), corner(x, y - 1), corner(x, y), corner(x - 1, y)};
            if ((x + y) % 2 == 0) {
                _list.AddQuad(quad);
            } else {
                _list.AddQuad({quad[1], quad[2], quad[3], quad[0]});
            }
        }
    }
}

void Painter::AddBox(const Box& box, const Box& source, Vec4 ink) {
    const auto corners = CornersOf(box);
    const auto uvs = CornersOf(source);
    // Both corner lists run in the same order, so each index pairs a place with its own part of
    // the source.
    const auto vertex = [&](size_t i) { return Vertex{ToPixels(corners[i]), ink, uvs[i]}; };
    _list.AddQuad({vertex(0), vertex(1), vertex(2), vertex(3)});
}

}  // namespace Engine
