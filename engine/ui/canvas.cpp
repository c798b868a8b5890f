/*
 * Paints a canvas by walking down its objects, with each level adding its transform, fading and
 * mask to the painter for the levels below. Enabling a canvas registers it with the CanvasSystem
 * and with the Stage, and disabling it undoes both. GroupState combines the groups: Of gathers
 * them from an object up to the root, and With adds those of a single object.
 */
#include "engine/ui/canvas.h"

#include "engine/render/painter.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas_system.h"
#include "engine/ui/control.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/rect.h"
#include "engine/ui/shapes.h"

namespace Engine {
namespace {

constexpr float kLockedControlAlpha = 0.4f;

// Builds translation * rotation * scale: scaling the rotation's columns scales first, along the
// object's own axes.
Mat4 LocalMatrix(const Object& object) {
    Mat4 matrix = glm::mat4_cast(object.LocalRotation());
    for (const int axis : {0, 1, 2}) {
        matrix[axis] *= object.LocalScale()[axis];
    }
    matrix[3] = Vec4(object.LocalPosition(), 1);
    return matrix;
}

void ShowState(Painter& painter, const Control& control, const Box& box) {
    // Looks at the control's own flag only, so a control locked by a group above is not dimmed
    // here.
    if (!control.IsInteractable()) {
        painter.Fade(kLockedControlAlpha);
    }
    if (control.DrawScale() != 1) {
        // Scales about the box's centre: at 0.94, an edge 100 units from the centre is drawn 94
        // units from it.
        painter.Translate(box.Center());
        painter.Scale(control.DrawScale());
        painter.Translate(-box.Center());
    }
}

bool FillsScreen(const Object& object) {
    const Panel* panel = object.Get<Panel>();
    // Rounded corners would let what is behind show through, so a radius rules the panel out.
    if (!panel || !panel->IsActiveAndEnabled() || !panel->IsOpaque() || panel->Radius() > 0) {
        return false;
    }
    const Box box = ScreenBoxOf(object);
    // Two opposite corners of the screen inside an upright box put the whole screen inside it.
    return box.Contains(kScreenBox.min) && box.Contains(kScreenBox.max) && GroupState::Of(&object).alpha >= 1;
}

// The painter is in the object's space, and faded for it.
void PaintObject(Painter& painter, const Object& object, const Box& box) {
    // Comes before the graphics and the children, so that a control's dimming and sinking apply to
    // everything below it too.
    if (const Control* control = object.Get<Control>(); control && control->IsEnabled()) {
        ShowState(painter, *control, box);
    }
    for (const auto& component : object.Components()) {
        if (auto* graphic = dynamic_cast<Graphic*>(component.get()); graphic && graphic->IsEnabled()) {
            graphic->Draw(painter, box);
        }
    }
    // Clips after the object's own graphics are drawn, so a mask cuts its children but not itself.
    if (const Mask* mask = object.Get<Mask>(); mask && mask->IsEnabled()) {
        painter.Clip(box);
    }
    for (const auto& child : object.Children()) {
        // A canvas further down is a layer of its own, and would be painted twice if it were
        // entered here.
        if (!child->IsActiveSelf() || child->Get<Canvas>()) {
            continue;
        }
        // Starts from a fresh state because the painter already carries the fading from above.
        // With 0.5 on the parent and 0.5 on the child, 0.5 is applied here and 0.25 results; the
        // full product would fade the parent's part twice.
        const GroupState group = GroupState().With(*child);
        if (!group.IsFadedOut()) {
            const Painter::Scope scope(painter);
            const Rect* rect = child->Get<Rect>();
            painter.Fade(group.alpha);
            painter.Apply(LocalMatrix(*child));
            // A child without a Rect takes over its parent's box.
            PaintObject(painter, *child, rect ? rect->LocalBoxIn(box) : box);
        }
    }
}

}  // namespace

REGISTER_COMPONENT(Canvas);
REGISTER_COMPONENT(Group);
REGISTER_COMPONENT(Mask);

void Canvas::Describe(Schema<Canvas>& schema) {
    schema.Field("order", &Canvas::_order).Operation("SetOrder", &Canvas::SetOrder);
}

void Canvas::WhenEnabled() {
    Use<PointerRouter>();
    Use<CanvasSystem>().Add(*this);
    Use<Stage>().Add(*this);
}

void Canvas::WhenDisabled() {
    Use<CanvasSystem>().Remove(*this);
    Use<Stage>().Remove(*this);
}

float Canvas::Depth() const {
    return static_cast<float>(_order) + 0.5f;  // In front of a camera of the same depth.
}

void Canvas::Paint(Painter& painter) {
    // Includes the groups above the canvas, since painting starts at its object and does not pass
    // through them.
    const GroupState group = GroupState::Of(&Owner());
    if (!group.IsFadedOut()) {
        const Painter::Scope scope(painter);
        painter.Fade(group.alpha);
        painter.Apply(Owner().WorldMatrix());
        PaintObject(painter, Owner(), LocalBoxOf(Owner()));
    }
}

bool Canvas::CoversScreen() const {
    // A backdrop is on the canvas's own object or on its first child.
    return FillsScreen(Owner()) || (Owner().ChildCount() > 0 && FillsScreen(Owner().Child(0)));
}

void Group::Describe(Schema<Group>& schema) {
    schema.Field("alpha", &Group::_alpha)
        .Field("interactable", &Group::_interactable)
        .Field("blocksPointers", &Group::_blocksPointers)
        .Operation("SetAlpha", &Group::SetAlpha)
        .Operation("SetInteractable", &Group::SetInteractable)
        .Operation("SetBlocksPointers", &Group::SetBlocksPointers);
}

GroupState GroupState::Of(const Object* object) {
    // Recurses to the root and starts there from full alpha with nothing locked: groups of 0.5 and
    // 0.4 on the way give 0.2.
    return object ? Of(object->Parent()).With(*object) : GroupState();
}

GroupState GroupState::With(const Object& object) const {
    const Group* group = object.Get<Group>();
    // A disabled group counts as none.
    if (!group || !group->IsEnabled()) {
        return *this;
    }
    // SetAlpha stores any number, so it is clamped here before it multiplies. A lock or a
    // let-through anywhere above cannot be undone further down.
    return {alpha * Clamp01(group->Alpha()), interactable && group->IsInteractable(),
            blocksPointers && group->BlocksPointers()};
}

}  // namespace Engine
