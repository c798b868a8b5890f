#include "games/shooter/actors/lean_into_view.h"

#include "engine/render/sprite_renderer.h"

namespace VozarIzudo {

REGISTER_COMPONENT(LeanIntoView);

// After whatever moves the object, so that the children lean from where it is in this step.
void LeanIntoView::Describe(Schema<LeanIntoView>& schema) {
    schema.Field("halfWidth", &LeanIntoView::_halfWidth).Rank(1);
}

void LeanIntoView::WhenCreated() {
    for (const auto& child : Owner().Children()) {
        _rests.push_back({*child, child->LocalPosition()});
    }
    _picture = Owner().Get<Engine::SpriteRenderer>();
    if (_picture) {
        _pivot = _picture->Pivot();
    }
}

// The children carry colliders, so they lean in the physics step, and are drawn on their way like everything it moves.
void LeanIntoView::EachPhysicsStep() {
    const float lean = LeanAt(Owner().Position().x);
    for (const Rest& rest : _rests) {
        if (rest.child) {
            rest.child->SetLocalPosition(rest.place + Vec3(lean, 0, 0));
        }
    }
}

// The picture leans from where the object is drawn in this frame, which keeps it with the children.
void LeanIntoView::AfterFrame() {
    if (_picture) {
        const float width = _picture->Size().x;
        const float lean = LeanAt(Owner().DrawMatrix()[3].x);
        _picture->SetPivot({_pivot.x - (width > 0 ? lean / width : 0), _pivot.y});
    }
}

// Beyond the edges it leans no further.
float LeanIntoView::LeanAt(float x) const {
    const float middle = ViewportToWorld({0.5f, 0.5f}).x;
    const float reach = ViewportToWorld({1, 0.5f}).x - middle;
    if (reach <= 0) {
        return 0;
    }
    return -Engine::Clamp(x - middle, -reach, reach) / reach * _halfWidth;
}

}  // namespace VozarIzudo
