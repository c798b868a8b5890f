/*
 * Enters the matrix in Physics while it is enabled. Physics keeps a pointer to it and builds its
 * layer table from the rows on both calls.
 */
#include "engine/physics/layer_matrix.h"

#include "engine/physics/physics.h"
#include "engine/scene/world.h"

namespace Engine {

REGISTER_COMPONENT(LayerMatrix);

void LayerMatrix::Row::Describe(Schema<Row>& schema) {
    schema.Field("layer", &Row::layer).Field("others", &Row::others);
}

void LayerMatrix::Describe(Schema<LayerMatrix>& schema) {
    schema.Field("meets", &LayerMatrix::_meets);
}

void LayerMatrix::WhenEnabled() {
    Use<Physics>().Add(*this);
}

void LayerMatrix::WhenDisabled() {
    Use<Physics>().Remove(*this);
}

}  // namespace Engine
