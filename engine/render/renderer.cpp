/*
 * Keeps the Stage's list of enabled renderers and answers where a renderer is, who sees it and in
 * what colour it is drawn. Bounds and visibility both rest on the LocalExtent of the derived
 * class, put into the world by Placement. A derived class that overrides WhenEnabled or
 * WhenDisabled has to call these too, or the list goes wrong.
 */
#include "engine/render/renderer.h"

#include "engine/render/camera.h"
#include "engine/scene/world.h"

namespace Engine {

void Renderer::Describe(Schema<Renderer>& schema) {
    schema.Field("color", &Renderer::_color)
        .Field("materialColor", &Renderer::_materialColor)
        .Field("material", &Renderer::_material)
        .Field("order", &Renderer::_order)
        .Field("queue", &Renderer::_queue)
        .Field("additive", &Renderer::_additive)
        .Operation("SetColor", &Renderer::SetColor)
        .Operation("SetAlpha", &Renderer::SetAlpha);
}

Box Renderer::Bounds() const {
    const Extent extent = LocalExtent();
    // An inverted extent means that nothing is drawn; the answer is then a box of no size at the
    // object.
    if (extent.min.x > extent.max.x) {
        return Box::Around(Owner().Position2D(), Vec2(0));
    }
    const Mat4 placement = Placement();
    Vec2 size{0};
    for (int axis = 0; axis < 3; ++axis) {
        // Absolute values keep turned axes from cancelling out. A 2 by 1 box turned by 45 degrees
        // measures about 2.12 both ways.
        size += glm::abs(Vec2(placement[axis])) * (extent.max[axis] - extent.min[axis]);
    }
    return Box::Around(placement * Vec4((extent.min + extent.max) / 2.0f, 1), size);
}

std::vector<Vec3> Renderer::OutlinePoints() const {
    const Extent extent = LocalExtent();
    std::vector<Vec3> corners;
    for (int corner = 0; corner < 8; ++corner) {
        // Bits 0, 1 and 2 choose the x, y and z side: corner 5 is max x, min y, max z.
        corners.emplace_back(corner & 1 ? extent.max.x : extent.min.x, corner & 2 ? extent.max.y : extent.min.y,
                             corner & 4 ? extent.max.z : extent.min.z);
    }
    return corners;
}

bool Renderer::IsVisibleTo(const Camera& camera) const {
    if (!IsActiveAndEnabled() || !camera.IsActiveAndEnabled() || !camera.Draws(Owner().GetLayer())) {
        return false;
    }
    const Extent extent = LocalExtent();
    return camera.Sees(Placement(), extent.min, extent.max);
}

bool Renderer::IsVisible() const {
    const auto& cameras = Use<Stage>().Cameras();
    return std::any_of(cameras.begin(), cameras.end(), [this](const Camera* camera) { return IsVisibleTo(*camera); });
}

void Renderer::WhenEnabled() {
    Stage& stage = Use<Stage>();
    _stageIndex = stage._renderers.size();
    // Needed because removal from the list changes its order, so a position there doesn't tell who
    // was enabled first.
    _enabledAt = ++stage._enabledRenderers;
    stage._renderers.push_back(this);
}

void Renderer::WhenDisabled() {
    auto& renderers = Use<Stage>()._renderers;
    if (_stageIndex < renderers.size() && renderers[_stageIndex] == this) {
        // The last renderer fills the gap, so nothing is searched or shifted: taking B from A B C
        // D leaves A D C.
        renderers[_stageIndex] = renderers.back();
        renderers[_stageIndex]->_stageIndex = _stageIndex;
        renderers.pop_back();
    }
}

Color Renderer::DrawColor() const {
    const bool isTinted = _material && _material.GetDefinition()->parameters.contains("_Color");
    return _color * _materialColor * (isTinted ? _material.GetColor("_Color") : kWhite);
}

}  // namespace Engine
