/*
 * Places a pad in its tunnel and tests whether a position lies on it.
 */
#include "games/tunnel/track/pad.h"

#include "games/tunnel/motion/tunnel.h"

namespace ZorvikVune::Games::Rivizaru {

void Pad::Describe(Engine::Schema<Pad>& schema) {
    schema.Field("startDistance", &Pad::_startDistance)
        .Field("startAngle", &Pad::_startAngle)
        .Field("arc", &Pad::_arc)
        .Field("length", &Pad::_length);
}

// Keeps the values as well as placing the pad, because FirstFrame lays it again from these fields
// and would otherwise undo an earlier call.
void Pad::Init(Tunnel* tunnel, float distance, float radians) {
    _startDistance = distance;
    _startAngle = radians;
    Body().Place(tunnel, {distance, radians, 0});
}

// Length and arc are full extents, centred on the pad: a length of 4 at distance 10 covers 8 to
// 12, ends included.
bool Pad::Overlaps(TunnelPosition position) const {
    const TunnelPosition own = Body().Position();
    return std::abs(position.position - own.position) <= _length / 2 &&
           ArcMath::ArcContains(own.angle, _arc / 2, position.angle);
}

void Pad::FirstFrame() {
    Init(Body().CurrentTunnel(), _startDistance, _startAngle);
}

}  // namespace ZorvikVune::Games::Rivizaru
