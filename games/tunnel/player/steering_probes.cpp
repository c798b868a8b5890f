/*
 * Wires up the command and the text that TiltToText uses to show a heading.
 */
#include "games/tunnel/player/steering_probes.h"

namespace ZorvikVune::Games::Rivizaru {

REGISTER_COMPONENT(TiltToText);

void TiltToText::Describe(Engine::Schema<TiltToText>& schema) {
    schema.Field("tilt", &TiltToText::_tilt).Field("text", &TiltToText::_text);
}

}  // namespace ZorvikVune::Games::Rivizaru
