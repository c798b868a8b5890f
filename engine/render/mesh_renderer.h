/*
 * Holds a mesh by value and hands it to the painter, so the transform, clip and fade in force
 * there shape the result.
 */
#pragma once

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace Engine {

// Draws a solid.
class MeshRenderer final : public Renderer {
public:
    static void Describe(Schema<MeshRenderer>& schema);

private:
    Extent LocalExtent() const override { return {_mesh.Min(), _mesh.Max()}; }
    std::vector<Vec3> OutlinePoints() const override;
    void Draw(Painter& painter, Color color) const override { painter.DrawMesh(_mesh, color); }

    Mesh _mesh;
};

}  // namespace Engine
