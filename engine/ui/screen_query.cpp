/*
 * Answers what a pointer would hit and what can be seen, from the canvas system's list of nodes,
 * in which later ones are drawn over earlier ones. Hit tests walk the list backwards to the first
 * node that stops the point. The visibility queries build a View, which gathers the opaque boxes
 * once, then clips each node's box and looks for a later box that hides it. TappableThings joins
 * the two: a thing must show, and a press at its centre must reach it.
 */
#include "engine/ui/screen_query.h"

#include "engine/render/boxes.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas_system.h"
#include "engine/ui/control.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/text.h"

namespace Engine {
namespace {

using Nodes = std::vector<CanvasNode>;

// Fainter than this, a thing is not taken as there to be seen.
constexpr float kLeastVisibleAlpha = 0.05f;

template <class Test>
bool HasGraphic(const Object& object, Test test) {
    const auto graphics = object.GetAll<Graphic>();
    return std::any_of(graphics.begin(), graphics.end(), [&](auto* each) { return each->IsEnabled() && test(*each); });
}

bool HandlesPointers(const Object& object) {
    return HasEnabled<IPressHandler>(object) || HasEnabled<IDragHandler>(object);
}

bool HasArea(const Box& box) {
    return box.Size().x > 0 && box.Size().y > 0;
}

// The point is tested in the object's own space, so a turned object is hit by its true shape and
// not by its upright bounds. One scaled to nothing has no area on the screen and is passed over. A
// graphic that is a hit target stops the point even without a handler, and so shields what lies
// beneath.
bool Stops(const CanvasNode& node, Vec2 point) {
    return node.group.blocksPointers && node.clip.Contains(point) &&
           node.localBox.Contains(ScreenToLocal(*node.object, point)) &&
           HasArea(ToScreen(*node.object, node.localBox)) &&
           (HandlesPointers(*node.object) || HasGraphic(*node.object, std::mem_fn(&Graphic::IsHitTarget)));
}

Object* HitAmong(const Nodes& nodes, Vec2 point) {
    const auto hit = std::find_if(nodes.rbegin(), nodes.rend(), [&](auto& node) { return Stops(node, point); });
    return hit == nodes.rend() ? nullptr : hit->object;
}

// A press handler anywhere above the hit wins over a drag handler, even a nearer one. The drag
// handler counts only when the whole chain has no press handler.
Object* PressTargetAmong(const Nodes& nodes, Vec2 point) {
    Object* hit = HitAmong(nodes, point);
    Object* pressed = NearestWith<IPressHandler>(hit);
    return pressed ? pressed : NearestWith<IDragHandler>(hit);
}

// The screen as a person sees it: its nodes, and the opaque boxes that hide what was drawn before them.
class View {
public:
    View() : nodes(Use<CanvasSystem>().Nodes()) {
        for (const CanvasNode& node : nodes) {
            if (node.group.alpha >= 1 && HasGraphic(*node.object, std::mem_fn(&Graphic::IsOpaque))) {
                // The covers point into this view's own list, so they last no longer than the view
                // does.
                _covers.emplace_back(&node, Intersection(node.clip, ToScreen(*node.object, node.localBox)));
            }
        }
    }

    // The part of a box in the node's space that shows. A node's own children do not count as hiding it.
    std::optional<Box> Shown(const CanvasNode& node, const Box& local) const {
        // Only the clip cuts the box down. A box that is partly covered is still returned whole.
        const Box box = Intersection(node.clip, ToScreen(*node.object, local));
        const bool shows = node.group.alpha >= kLeastVisibleAlpha && HasArea(box);
        return shows && !Hider(node, box) ? std::optional(box) : std::nullopt;
    }

    // The first opaque thing drawn after the node that wholly hides that box on the screen, if any.
    const std::pair<const CanvasNode*, Box>* Hider(const CanvasNode& node, const Box& box) const {
        const auto hides = [&](const std::pair<const CanvasNode*, Box>& cover) {
            // Both nodes are in one vector, so comparing their addresses compares their drawing
            // order. The boxes are upright, so holding two opposite corners means holding all of
            // the box. Each cover is judged alone: two that hide half each hide nothing here.
            return cover.first > &node && cover.second.Contains(box.min) && cover.second.Contains(box.max) &&
                   !cover.first->object->IsWithin(*node.object);
        };
        const auto cover = std::find_if(_covers.begin(), _covers.end(), hides);
        return cover == _covers.end() ? nullptr : &*cover;
    }

    // Texts that are there to be seen, but for what lies over them.
    std::vector<HiddenText> HiddenTexts() const {
        std::vector<HiddenText> items;
        for (const CanvasNode& node : nodes) {
            const Text* text = DrawnText(node);
            if (!text || node.group.alpha < kLeastVisibleAlpha) {
                continue;
            }
            // Uses the area of the letters, since a cover over the empty rest of the text's box
            // hides nothing that can be read.
            const Box letters = Intersection(node.clip, ToScreen(*node.object, text->LettersIn(node.localBox)));
            if (const auto* cover = HasArea(letters) ? Hider(node, letters) : nullptr) {
                // The last value is the combined opacity: a group at 0.5 with a colour at 0.8
                // gives 0.4.
                items.push_back({{node.object, text->GetText(), letters},
                                 {cover->first->object, "", cover->second},
                                 node.group.alpha * text->GetColor().a});
            }
        }
        return items;
    }

    std::vector<PlacedText> Texts() const {
        std::vector<PlacedText> items;
        for (const CanvasNode& node : nodes) {
            const Text* text = DrawnText(node);
            if (!text) {
                continue;
            }
            const Box letters = text->LettersIn(node.localBox);
            if (const auto box = Shown(node, letters)) {
                // Carries the part that shows, then the bounds of the letters and of the whole
                // node, both unclipped. Comparing the first two tells whether letters are cut off.
                items.push_back({{node.object, text->GetText(), *box},
                                 ToScreen(*node.object, letters),
                                 ToScreen(*node.object, node.localBox),
                                 node.group.alpha * text->GetColor().a});
            }
        }
        return items;
    }

    const Nodes nodes;

private:
    // The node's text, if it has one that draws and is not faded out.
    static const Text* DrawnText(const CanvasNode& node) {
        // Tests the colour's alpha only; the group's is left to the callers.
        const Text* text = node.object->Get<Text>();
        return text && text->IsEnabled() && text->GetColor().a >= kLeastVisibleAlpha ? text : nullptr;
    }

    std::vector<std::pair<const CanvasNode*, Box>> _covers;
};

}  // namespace

std::vector<ScreenItem> VisibleTexts() {
    const std::vector<PlacedText> texts = View().Texts();
    // Copies just the ScreenItem part of each text.
    return {texts.begin(), texts.end()};
}

std::vector<PlacedText> PlacedTexts() {
    return View().Texts();
}

std::vector<HiddenText> HiddenTexts() {
    return View().HiddenTexts();
}

std::vector<ScreenItem> VisibleObjects() {
    const View view;
    std::vector<ScreenItem> items;
    for (const CanvasNode& node : view.nodes) {
        if (const auto box = view.Shown(node, node.localBox)) {
            items.push_back({node.object, "", *box});
        }
    }
    return items;
}

std::vector<ScreenItem> TappableThings() {
    const View view;
    const std::vector<PlacedText> texts = view.Texts();
    std::vector<ScreenItem> items;
    for (const CanvasNode& node : view.nodes) {
        const Control* control = node.object->Get<Control>();
        // An object without a Control needs only a handler, while one with a Control must also be
        // usable.
        if (!HandlesPointers(*node.object) || (control && !control->IsUsable())) {
            continue;
        }
        const auto box = view.Shown(node, node.localBox);
        // Takes the centre of the part that shows: a button from 0 to 100 that is clipped to 40
        // and up is tried at 70. If a child with its own press handler lies there, the press is
        // the child's and the outer object is left out.
        if (box && PressTargetAmong(view.nodes, box->Center()) == node.object) {
            // The label is the first text in drawing order that shows within the object, and stays
            // empty if there is none.
            const auto label = std::find_if(texts.begin(), texts.end(),
                                            [&](auto& text) { return text.object->IsWithin(*node.object); });
            items.push_back({node.object, label == texts.end() ? "" : label->text, *box});
        }
    }
    return items;
}

// Works on the node list without a View, so neither opacity nor opaque covers count: a faded node
// can still be hit while its group blocks pointers.
Object* HitTest(Vec2 point) {
    return HitAmong(Use<CanvasSystem>().Nodes(), point);
}

// The pointer router compares this with the pressed object on release to decide whether it was a
// click.
Object* PressTargetAt(Vec2 point) {
    return PressTargetAmong(Use<CanvasSystem>().Nodes(), point);
}

}  // namespace Engine
