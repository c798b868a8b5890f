/*
 * Starts the layout of the outermost canvases in the layout phase, and on request flattens all
 * enabled canvases into one list of nodes in drawing order. An object comes before its children,
 * so a later node lies in front of an earlier one.
 */
#include "engine/ui/canvas_system.h"

#include "engine/render/boxes.h"
#include "engine/ui/layout.h"

namespace Engine {
namespace {

void Collect(CanvasNode node, std::vector<CanvasNode>& nodes) {
    if (node.group.IsFadedOut()) {
        return;
    }
    // Added before its mask narrows the clip, so the mask limits only the nodes below.
    nodes.push_back(node);
    if (const Mask* mask = node.object->Get<Mask>(); mask && mask->IsEnabled()) {
        node.clip = Intersection(node.clip, ToScreen(*node.object, node.localBox));
    }
    for (const auto& child : node.object->Children()) {
        if (child->IsActiveSelf() && !child->Get<Canvas>()) {
            const Rect* rect = child->Get<Rect>();
            const Box box = rect ? rect->LocalBoxIn(node.localBox) : node.localBox;
            Collect({child.get(), box, node.clip, node.group.With(*child)}, nodes);
        }
    }
}

}  // namespace

std::vector<CanvasNode> CanvasSystem::Nodes() const {
    // Sorts a copy: _canvases has to stay in the order of enabling, which the stable sort uses
    // among equal orders.
    std::vector<Canvas*> canvases = _canvases;
    std::stable_sort(canvases.begin(), canvases.end(), [](auto* a, auto* b) { return a->Order() < b->Order(); });

    std::vector<CanvasNode> nodes;
    for (const Canvas* canvas : canvases) {
        Object& root = canvas->Owner();
        Collect({&root, LocalBoxOf(root), kScreenBox, GroupState::Of(&root)}, nodes);
    }
    return nodes;
}

void CanvasSystem::Run(Phase phase) {
    if (phase != Phase::Layout) {
        return;
    }
    for (const Canvas* canvas : _canvases) {
        const Object* parent = canvas->Owner().Parent();
        // A canvas with another above it is skipped, so that only outermost ones start a layout.
        if (!parent || !parent->GetInParents<Canvas>()) {
            Log::Guarded(canvas, [canvas] { LayOut(canvas->Owner()); });
        }
    }
}

}  // namespace Engine
