#pragma once

#include "engine/render/screen.h"
#include "engine/render/stage.h"
#include "engine/scene/component.h"

namespace Engine {

// The root of a piece of user interface, whose world space is the screen. What is below it is laid out, drawn in file
// order and offered to pointers.
// A canvas below another keeps its place and its fading, but has an order of its own and escapes masks.
class Canvas final : public Component, public ScreenLayer {
public:
    static void Describe(Schema<Canvas>& schema);

    // Higher is in front; among equals, the one enabled last. It counts like a camera's depth.
    int Order() const { return _order; }
    void SetOrder(int order) { _order = order; }

private:
    void WhenEnabled() override;
    void WhenDisabled() override;
    float Depth() const override;
    void Paint(Painter& painter) override;
    bool CoversScreen() const override;

    int _order = 0;
};

// Fades, locks or lets pointers through everything from its object down.
class Group final : public Component {
public:
    static void Describe(Schema<Group>& schema);

    // What is faded out altogether cannot be hit either.
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = alpha; }

    // Controls that are not interactable still stop pointers, and do nothing.
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }

    bool BlocksPointers() const { return _blocksPointers; }
    void SetBlocksPointers(bool blocks) { _blocksPointers = blocks; }

private:
    float _alpha = 1;
    bool _interactable = true;
    bool _blocksPointers = true;
};

// What all the groups from an object upwards make of it.
struct GroupState {
    float alpha = 1;
    bool interactable = true;
    bool blocksPointers = true;

    static GroupState Of(const Object* object);
    GroupState With(const Object& object) const;
    bool IsFadedOut() const { return alpha < 0.004f; }
};

// Cuts everything below its object to the object's upright bounds, for drawing and for pointers.
class Mask final : public Component {};

}  // namespace Engine
