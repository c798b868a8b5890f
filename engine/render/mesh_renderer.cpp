#include "engine/render/mesh_renderer.h"

namespace Engine {

REGISTER_COMPONENT(MeshRenderer);

void MeshRenderer::Describe(Schema<MeshRenderer>& schema) {
    schema.Field("mesh", &MeshRenderer::_mesh).Base<Renderer>();
}

}  // namespace Engine
