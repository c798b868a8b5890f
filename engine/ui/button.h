#pragma once

#include "engine/ui/control.h"

namespace Engine {

// Sinks under a press, and answers a tap with its sound and its event.
class Button final : public Control {
public:
    static void Describe(Schema<Button>& schema);

    Button() : Control(0.94f) {}

    // As a tap would: nothing happens unless the button is active and usable.
    void Click();

    WiredEvent<> Clicked;

private:
    void WhenTapped() override { Click(); }
};

}  // namespace Engine
