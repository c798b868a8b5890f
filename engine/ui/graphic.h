#pragma once

#include "engine/scene/component.h"

namespace Engine {

class Painter;

// Something drawn in its object's rectangle. An object may have several, drawn in their order.
class Graphic : public Component {
public:
    static void Describe(Schema<Graphic>& schema);

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    void SetAlpha(float alpha) { _color.a = alpha; }

    // Whether its rectangle stops pointers. Controls and pointer handlers do so without this.
    bool IsHitTarget() const { return _hit; }
    void SetHitTarget(bool hit) { _hit = hit; }

    // The painter is in the object's space, and already faded by the groups above.
    virtual void Draw(Painter& painter, const Box& box) = 0;

    // Whether nothing behind its rectangle shows through.
    virtual bool IsOpaque() const { return false; }

private:
    Color _color = kWhite;
    bool _hit = false;
};

// Draws nothing, and stops pointers.
class HitArea final : public Graphic {
public:
    HitArea() { SetHitTarget(true); }

    void Draw(Painter&, const Box&) override {}
};

}  // namespace Engine
