#pragma once

#include <vector>

#include "games/shooter/context.h"

namespace Engine {
class SpriteRenderer;
}

namespace VozarIzudo {

// Keeps something wide whole in the view while its place goes right to the view's edges, as the boss's sway does. Its
// picture and its children lean back toward the middle, by all of `halfWidth` when the place is at an edge, so what is
// drawn and hit sways with it, only less far.
class LeanIntoView final : public Engine::Component {
public:
    static void Describe(Schema<LeanIntoView>& schema);

private:
    void WhenCreated() override;
    void EachPhysicsStep() override;
    void AfterFrame() override;

    // In the object's own units, at the given place across the world.
    float LeanAt(float x) const;

    // Half the width of what is drawn, margin included, in the object's own units.
    float _halfWidth = 0;

    struct Rest {
        Ref<Object> child;
        Vec3 place;
    };
    std::vector<Rest> _rests;
    Ref<Engine::SpriteRenderer> _picture;
    Vec2 _pivot{0.5f};
};

}  // namespace VozarIzudo
