/*
 * Keeps an object's colour as an index and turns it into looks. SetMyColor stores the index, the
 * start colour included, and broadcasts it; the responders then look it up, one in the
 * configuration's colours, the other in its own materials.
 */
#include "games/tunnel/bullets/colored_object.h"

#include "engine/render/renderer.h"
#include "games/tunnel/configuration.h"
#include "games/tunnel/events.h"

namespace ZorvikVune::Games::Rivizaru {

REGISTER_COMPONENT(ColoredObject);
REGISTER_COMPONENT(ColorChangeResponder);
REGISTER_COMPONENT(ColorChangeMaterialResponder);

void ColoredObject::Describe(Engine::Schema<ColoredObject>& schema) {
    schema.Field("startColor", &ColoredObject::_startColor).Operation("SetMyColor", &ColoredObject::SetMyColor);
}

void ColoredObject::SetMyColor(int index) {
    // Stored before the broadcast, so that a listener asking for MyColor gets the new one.
    _color = index;
    Owner().Broadcast(Events::kColorChanged, index);
}

void ColorChangeResponder::Describe(Engine::Schema<ColorChangeResponder>& schema) {
    schema.Operation("Events_ColorChanged", &ColorChangeResponder::Events_ColorChanged);
}

void ColorChangeResponder::Events_ColorChanged(int index) {
    if (auto* renderer = Owner().Get<Engine::Renderer>()) {
        // An index outside the list, negative ones included, makes at() throw.
        renderer->SetMaterialColor(Configuration::Get().ColorList().at(static_cast<size_t>(index)));
    }
}

void ColorChangeMaterialResponder::Describe(Engine::Schema<ColorChangeMaterialResponder>& schema) {
    schema.Field("materials", &ColorChangeMaterialResponder::_materials)
        .Operation("Events_ColorChanged", &ColorChangeMaterialResponder::Events_ColorChanged);
}

void ColorChangeMaterialResponder::FirstFrame() {
    // The colour index also picks the material, so each colour needs one; a mismatch is only
    // logged here.
    if (_materials.size() != Configuration::Get().ColorList().size()) {
        Engine::Log::Error("m_aMaterials.Length != ColorList.Length");
    }
}

void ColorChangeMaterialResponder::Events_ColorChanged(int index) {
    Owner().Require<Engine::Renderer>().SetMaterial(_materials.at(static_cast<size_t>(index)));
}

}  // namespace ZorvikVune::Games::Rivizaru
