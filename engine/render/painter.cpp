#include "engine/render/painter.h"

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
    clip.min = glm::clamp(glm::round(pixels.min), clip.min, clip.max);
    clip.max = glm::clamp(glm::round(pixels.max), clip.min, clip.max);
}

float Painter::PixelsPerUnit() const {
    const Vec2 scale = PixelsPerUnitByAxis();
    return std::max(scale.x, scale.y);
}

void Painter::DrawMaterial(const Material& material, const Box& box, Color color) {
    if (material.HasShader() && !IsHidden(color) && !IsClippedAway(box)) {
        _list.UseMaterial(DrawList::Kind::Material, _state.clipPixels, material, ToPixels(box));
        AddBox(box, kUnitBox, Ink(color));
    }
}

void Painter::DrawPass(const Material& material, const Box& box) {
    if (material.HasShader()) {
        _list.UseMaterial(DrawList::Kind::Pass, _state.clipPixels, material, ToPixels(box));
        AddBox(box, kUnitBox, Vec4(1));
    }
}

Vec2 Painter::PixelsPerUnitByAxis() const {
    const Mat4& matrix = _state.transform;
    const Vec2 origin = Vec2(matrix[3]) / matrix[3].w;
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
        Include(pixels, Vec2(point) / std::max(point.w, kNearestDistance));
    }
    return pixels;
}

Vec4 Painter::Ink(Color color) const {
    const float alpha = Clamp01(color.a) * _state.alpha * _state.fog.Visibility(_state.transform[3].w);
    return {color.r * alpha, color.g * alpha, color.b * alpha, _state.additive ? 0 : alpha};
}

bool Painter::IsUpright() const {
    const Mat4& matrix = _state.transform;
    const float skew = std::abs(matrix[0].y) + std::abs(matrix[1].x);
    return skew < 1e-4f * std::min(matrix[0].x, matrix[1].y) && matrix[0].w == 0 && matrix[1].w == 0;
}

bool Painter::IsHidden(Color color) const {
    const Mat4& matrix = _state.transform;
    const bool isFlattened = Vec2(matrix[0]) == Vec2(0) || Vec2(matrix[1]) == Vec2(0);
    return !(color.a * _state.alpha > kFaintestAlpha) || isFlattened || matrix[3].w < kNearestDistance;
}

bool Painter::IsClippedAway(const Box& box) const {
    return !ToPixels(box).Overlaps(_state.clipPixels);
}

void Painter::AddBox(const Box& box, const Box& source, Vec4 ink) {
    const auto corners = CornersOf(box);
    const auto uvs = CornersOf(source);
    const auto vertex = [&](size_t i) { return Vertex{ToPixels(corners[i]), ink, uvs[i]}; };
    _list.AddQuad({vertex(0), vertex(1), vertex(2), vertex(3)});
}

}  // namespace Engine
