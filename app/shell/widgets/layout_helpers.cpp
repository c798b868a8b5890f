#include "engine/ui/layout.h"

// Components that settle a piece of layout when they are enabled.
namespace ZorvikVune {
namespace {

using Engine::Rect;
using Engine::Vec2;

// Hangs its rectangle below another that has the same anchor. Both need their pivots at half height.
class LayoutSelfBelowOther final : public Engine::Component {
public:
    static void Describe(Engine::Schema<LayoutSelfBelowOther>& schema) {
        schema.Field("otherTransform", &LayoutSelfBelowOther::_otherTransform)
            .Field("verticalOffset", &LayoutSelfBelowOther::_verticalOffset);
    }

private:
    static float AbovePivot(const Rect& rect) { return rect.Height() * (1 - rect.Pivot().y); }

    void WhenEnabled() override {
        Rect* own = Owner().Get<Rect>();
        if (own && _otherTransform) {
            const float drop = AbovePivot(*_otherTransform) + AbovePivot(*own) + _verticalOffset;
            own->SetAnchoredPosition({own->AnchoredPosition().x, _otherTransform->AnchoredPosition().y - drop});
        }
    }

    Engine::Ref<Rect> _otherTransform;
    float _verticalOffset = 10;
};

// Gives the grid on its object the largest square cells of which two by two fit.
class TypeSelectionGridSettings final : public Engine::Component {
    void WhenEnabled() override {
        auto& grid = Owner().Require<Engine::Grid>();
        const Vec2 room = LocalBoxOf(Owner()).Size() - grid.Padding().Total() - grid.Spacing();
        grid.SetCellSize(Vec2(std::min(room.x, room.y) / 2));
    }
};

}  // namespace

REGISTER_COMPONENT(LayoutSelfBelowOther);
REGISTER_COMPONENT(TypeSelectionGridSettings);

}  // namespace ZorvikVune
