/*
 * Gives TunnelPosition its data fields and a text form, both in the order position, angle, radius,
 * with the angle in radians.
 */
#include "games/tunnel/motion/tunnel_position.h"

#include <fmt/format.h>

namespace ZorvikVune::Games::Rivizaru {

void TunnelPosition::Describe(Engine::Schema<TunnelPosition>& schema) {
    schema.Field("position", &TunnelPosition::position)
        .Field("angle", &TunnelPosition::angle)
        .Field("radius", &TunnelPosition::radius);
}

std::string TunnelPosition::ToString() const {
    return fmt::format("({}, {}, {})", position, angle, radius);
}

}  // namespace ZorvikVune::Games::Rivizaru
