#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/material.h"

namespace Engine {

// Nothing nearer to a perspective camera than this is drawn.
inline constexpr float kNearestDistance = 0.05f;

struct Vertex {
    // Pixels times w; z is not used.
    Vec4 position;

    // Premultiplied; with no alpha it adds light.
    Vec4 color;

    // In a texture, in a material's box, or from the centre of a shape.
    Vec2 uv;

    // A shape's half width, half height, corner radius and outline width; of a mesh's face, how far inside each of its
    // edges the corner lies, in pixels times w.
    Vec4 shape;

    // 1 over the width of a shape's edge, and 1 if the edge eases in and out.
    Vec2 edge;
};

// The triangles of a frame, in runs that one call draws.
class DrawList {
public:
    // Each has a shader of its own, since a software rasteriser pays for every branch of one. `Stretch` and `Corners`
    // are no run's: they lay what a material made at a share of the pixels over the material's box, the one as a
    // picture and the other as a grid whose corners take the colours made.
    // `Face` is a mesh's face, which fades out over a pixel beyond its outlined edges by how far inside each edge a
    // pixel lies: a band of triangles along each edge would cost the rasteriser more. `Ring` is a tube's band seen
    // end-on, which fades out in the same way beyond two circles: shape holds a pixel's offsets from their centres, and
    // edge their radii.
    enum class Kind { Opaque, Flat, Shape, Face, Ring, Textured, Material, Pass, Stretch, Corners, Over };

    struct Run {
        Kind kind = Kind::Flat;
        Box clip;
        std::uint32_t page = 0;
        Material material;
        Box materialBox;
        size_t firstIndex = 0;
    };

    void Clear();

    // How much has been added, and a way to take away what was added after.
    struct Mark {
        size_t vertices = 0;
        size_t indices = 0;
        size_t runs = 0;
    };
    Mark End() const { return {_vertices.size(), _indices.size(), _runs.size()}; }
    void CutBackTo(const Mark& mark);

    // Says how what is added next is drawn.
    void Use(Kind kind, const Box& clip, std::uint32_t page = 0);
    void UseMaterial(Kind kind, const Box& clip, const Material& material, const Box& pixels);

    std::uint32_t Add(const Vertex& vertex) {
        _vertices.push_back(vertex);
        return static_cast<std::uint32_t>(_vertices.size() - 1);
    }

    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) { _indices.insert(_indices.end(), {a, b, c}); }

    // The corners go round. Returns the index of the first.
    std::uint32_t AddQuad(const std::array<Vertex, 4>& corners);

    // Adds a rung across a ribbon, and joins it to the last one unless it is the first.
    void AddRung(const Vertex& left, const Vertex& right, bool isFirst);

    // Moves each run back to an earlier one of its sort unless it overlaps something between them, so the picture stays
    // the same. A screen's shapes and labels take turns, and every change of shader costs as much as many triangles.
    void JoinRuns();

    // The indices of one of the runs.
    std::span<const std::uint32_t> IndicesOf(size_t run) const;

    const std::vector<Vertex>& Vertices() const { return _vertices; }
    const std::vector<std::uint32_t>& Indices() const { return _indices; }
    const std::vector<Run>& Runs() const { return _runs; }

private:
    // The pixels that a run may touch or read.
    Box ReachOf(size_t run) const;

    std::vector<Vertex> _vertices;
    std::vector<std::uint32_t> _indices;
    std::vector<Run> _runs;
};

}  // namespace Engine
