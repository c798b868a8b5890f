/*
 * Plays the sound and raises Clicked through one path, Click, for taps and for direct calls alike.
 */
#include "engine/ui/button.h"

namespace Engine {

REGISTER_COMPONENT(Button);

void Button::Describe(Schema<Button>& schema) {
    schema.Base<Control>().Field("clicked", &Button::Clicked).Operation("Click", &Button::Click);
}

void Button::Click() {
    if (IsActiveAndEnabled() && IsUsable()) {
        PlaySound();
        Clicked.Invoke();
    }
}

}  // namespace Engine
