#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/system.h"

namespace Engine {

class Camera;
class Painter;
class Renderer;

// Something that paints on the screen, in the screen's units: a camera's view or a canvas. It is a Tracked too.
class ScreenLayer {
public:
    virtual ~ScreenLayer() = default;

    // Layers are painted from the lowest depth up; equal ones in the order in which they were added.
    virtual float Depth() const = 0;
    virtual void Paint(Painter& painter) = 0;

    // What lies under a layer that covers the screen is not painted.
    virtual bool CoversScreen() const { return false; }
};

// All that a world has to show: its cameras, canvases and renderers.
class Stage final : public System {
public:
    void Add(ScreenLayer& layer);
    void Remove(ScreenLayer& layer);

    // Paints every layer; the painter's units have to be the screen's.
    void Paint(Painter& painter);

    // Whether a cover hides the whole screen, as a wipe does while the scenes under it change. Then what is beneath
    // may be drawn late, and a frame does not wait for the drawings that it brings: each is drawn once it is made.
    void SetCovered(bool covered) { _covered = covered; }
    bool IsCovered() const { return _covered; }

    // Those that are active and enabled. The renderers are in no order.
    const std::vector<Camera*>& Cameras() const { return _cameras; }
    const std::vector<Renderer*>& Renderers() const { return _renderers; }

    void Run(Phase phase) override;

private:
    friend class Camera;
    friend class Renderer;

    std::vector<Ref<ScreenLayer>> _layers;
    std::vector<Camera*> _cameras;
    std::vector<Renderer*> _renderers;
    std::uint64_t _enabledRenderers = 0;
    bool _covered = false;
};

}  // namespace Engine
