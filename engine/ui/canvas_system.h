#pragma once

#include <vector>

#include "engine/scene/system.h"
#include "engine/ui/canvas.h"

namespace Engine {

// An active object of a canvas that is not faded out, as it stands on the screen.
struct CanvasNode {
    Object* object = nullptr;
    Box localBox;

    // What the masks above and the screen's edge leave.
    Box clip;
    GroupState group;
};

// Knows the enabled canvases, and lays them out each frame.
class CanvasSystem final : public System {
public:
    void Add(Canvas& canvas) { _canvases.push_back(&canvas); }
    void Remove(Canvas& canvas) { std::erase(_canvases, &canvas); }

    // Of all canvases, in drawing order.
    std::vector<CanvasNode> Nodes() const;

    void Run(Phase phase) override;

private:
    std::vector<Canvas*> _canvases;
};

}  // namespace Engine
