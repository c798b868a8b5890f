#include "engine/render/draw_list.h"

namespace Engine {

void DrawList::Clear() {
    _vertices.clear();
    _indices.clear();
    _runs.clear();
}

void DrawList::Use(Kind kind, const Box& clip, std::uint32_t page) {
    if (_runs.empty() || _runs.back().kind != kind || _runs.back().page != page || _runs.back().clip != clip) {
        _runs.push_back({.kind = kind, .clip = clip, .page = page, .firstIndex = _indices.size()});
    }
}

void DrawList::UseMaterial(Kind kind, const Box& clip, const Material& material, const Box& pixels) {
    _runs.push_back({kind, clip, 0, material.Copy(), pixels, _indices.size()});
}

void DrawList::AddQuad(const std::array<Vertex, 4>& corners) {
    const auto first = static_cast<std::uint32_t>(_vertices.size());
    _vertices.insert(_vertices.end(), corners.begin(), corners.end());
    _indices.insert(_indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void DrawList::AddRung(const Vertex& left, const Vertex& right, bool isFirst) {
    const std::uint32_t at = Add(left);
    Add(right);
    if (!isFirst) {
        _indices.insert(_indices.end(), {at - 2, at - 1, at, at - 1, at + 1, at});
    }
}

}  // namespace Engine
