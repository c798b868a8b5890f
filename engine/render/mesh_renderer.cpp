#include "engine/render/mesh_renderer.h"

namespace Engine {

REGISTER_COMPONENT(MeshRenderer);

void MeshRenderer::Describe(Schema<MeshRenderer>& schema) {
    schema.Base<Renderer>().Field("mesh", &MeshRenderer::_mesh);
}

}  // namespace Engine
