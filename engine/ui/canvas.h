#pragma once

#include "engine/scene/component.h"

namespace Engine {

// The screen is the user interface's world space: this many units, origin bottom left.
inline const Vec2 kScreenSize{720, 1280};

// The root of a piece of user interface. What is below it is laid out, drawn in file order and offered to pointers.
// A canvas below another keeps its place and its fading, but has an order of its own and escapes masks.
class Canvas final : public Component {
public:
    static void Describe(Schema<Canvas>& schema);

    // Higher is in front; among equals, the one enabled last. Below 0 is behind what the cameras draw.
    int Order() const { return _order; }
    void SetOrder(int order) { _order = order; }

private:
    void WhenEnabled() override;
    void WhenDisabled() override;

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

// Cuts everything below its object to the object's upright bounds, for drawing and for pointers.
class Mask final : public Component {};

}  // namespace Engine
