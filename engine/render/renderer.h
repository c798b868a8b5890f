#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/painter.h"
#include "engine/scene/component.h"

namespace Engine {

class Camera;

// The base of whatever cameras draw. They draw by queue, then by order, then from far to near, then in the order of
// enabling; there is no depth buffer.
class Renderer : public Component {
public:
    static constexpr int kUsualQueue = 3000;

    // A box in the object's own space.
    struct Extent {
        Vec3 min;
        Vec3 max;

        static Extent Of(const Box& box) { return {Vec3(box.min, 0), Vec3(box.max, 0)}; }
    };

    static void Describe(Schema<Renderer>& schema);

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    void SetAlpha(float alpha) { _color.a = alpha; }

    // A second colour, of this renderer alone, that multiplies the first.
    Color MaterialColor() const { return _materialColor; }
    void SetMaterialColor(Color color) { _materialColor = color; }

    // Sprites and shapes with a material draw it over their box; its parameter "_Color" tints any renderer.
    const Material& GetMaterial() const { return _material; }
    void SetMaterial(Material material) { _material = std::move(material); }

    int SortingOrder() const { return _order; }
    void SetSortingOrder(int order) { _order = order; }
    int RenderQueue() const { return _queue; }
    void SetRenderQueue(int queue) { _queue = queue; }

    // The upright rectangle of the world around what is drawn.
    Box Bounds() const;

    // Active, enabled, on a layer that the camera draws and within its view: worked out now, never from a drawn frame.
    bool IsVisibleTo(const Camera& camera) const;
    bool IsVisible() const;

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;

    virtual Extent LocalExtent() const = 0;

    // Points of the object's own space around which what it draws lies: the corners of its extent, or of a solid's
    // faces, which seen in perspective lie much closer round it.
    virtual std::vector<Vec3> OutlinePoints() const;

    // The painter is in the object's own space, or in the world's if IsInWorldSpace, as the extent then is too.
    virtual void Draw(Painter& painter, Color color) const = 0;
    virtual bool IsInWorldSpace() const { return false; }

private:
    friend class Camera;

    Mat4 Placement() const { return IsInWorldSpace() ? Mat4(1) : Owner().WorldMatrix(); }
    Color DrawColor() const;

    Color _color;
    Color _materialColor;
    Material _material;
    int _order = 0;
    int _queue = kUsualQueue;
    bool _additive = false;

    size_t _stageIndex = 0;
    std::uint64_t _enabledAt = 0;
};

}  // namespace Engine
