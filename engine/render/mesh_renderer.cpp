/*
 * Registers the component, ties its mesh to the schema and gives the corners of its faces as
 * outline points.
 */
#include "engine/render/mesh_renderer.h"

namespace Engine {

REGISTER_COMPONENT(MeshRenderer);

void MeshRenderer::Describe(Schema<MeshRenderer>& schema) {
    schema.Field("mesh", &MeshRenderer::_mesh).Base<Renderer>();
}

std::vector<Vec3> MeshRenderer::OutlinePoints() const {
    std::vector<Vec3> points;
    for (const Mesh::Face& face : _mesh.Faces()) {
        points.insert(points.end(), face.corners.begin(), face.corners.end());
    }
    // Without faces, the base class's points stand in.
    return points.empty() ? Renderer::OutlinePoints() : points;
}

}  // namespace Engine
