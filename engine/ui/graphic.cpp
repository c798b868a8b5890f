/*
 * Registers HitArea, and describes the colour and hit flag that derived graphics take over through
 * their base schema.
 */
#include "engine/ui/graphic.h"

namespace Engine {

REGISTER_COMPONENT(HitArea);

void Graphic::Describe(Schema<Graphic>& schema) {
    schema.Field("color", &Graphic::_color)
        .Field("hit", &Graphic::_hit)
        .Operation("SetColor", &Graphic::SetColor)
        .Operation("SetAlpha", &Graphic::SetAlpha)
        .Operation("SetHitTarget", &Graphic::SetHitTarget);
}

}  // namespace Engine
