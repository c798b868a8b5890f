#pragma once

#include <optional>

#include "engine/render/painter.h"
#include "engine/render/screen.h"
#include "engine/render/stage.h"
#include "engine/scene/component.h"

namespace Engine {

// Shows the renderers of some layers on the whole screen, looking along its object's +z. An orthographic camera sees
// things at any z, also behind it.
class Camera final : public Component, public ScreenLayer {
public:
    static void Describe(Schema<Camera>& schema);

    // The active camera tagged "MainCamera", or else the one of the lowest depth; null if there is none.
    static Camera* Main();

    bool IsOrthographic() const { return _orthographic; }
    float Aspect() const { return kScreenWidth / kScreenHeight; }

    // Half the height of the view.
    float OrthographicSize() const { return _size; }
    void SetOrthographicSize(float size) { _size = size; }

    // Vertical, in degrees.
    float FieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }

    LayerMask Layers() const { return _layers; }
    void SetLayers(LayerMask layers) { _layers = layers; }
    bool Draws(Layer layer) const;

    float Depth() const override { return _depth; }
    void SetDepth(float depth) { _depth = depth; }

    // With none, what lower layers have painted shows through.
    std::optional<Color> Background() const { return _background; }
    void SetBackground(std::optional<Color> color) { _background = color; }

    // A material through which the camera's finished image is drawn again.
    const Material& Pass() const { return _pass; }
    void SetPass(Material material) { _pass = std::move(material); }

    // The viewport runs from (0, 0) at the bottom left to (1, 1). In it and on the screen, z is the distance ahead.
    Vec3 WorldToViewport(Vec3 point) const;
    Vec3 ViewportToWorld(Vec3 point) const;
    Vec3 WorldToScreen(Vec3 point) const { return WorldToViewport(point) * Vec3(kScreenSize, 1); }
    Vec3 ScreenToWorld(Vec3 point) const { return ViewportToWorld(point / Vec3(kScreenSize, 1)); }

    // The upright rectangle of the world around what is seen at that distance.
    Box ViewBox(float distance = 0) const;

    // Whether any of a box, placed in the world by a matrix, may be in view.
    bool Sees(const Mat4& placement, Vec3 min, Vec3 max) const;

    // The upright rectangle of the screen around what a renderer draws, where this camera draws it between physics
    // steps, also where it reaches past the screen's edges. Empty for what lies behind a perspective camera.
    Box ScreenBoundsOf(const Renderer& renderer) const;

    void Paint(Painter& painter) override;
    bool CoversScreen() const override;

    // Raised each frame after all else has moved, whether or not the frame is drawn.
    Event<> BeforeDrawing;

private:
    void WhenEnabled() override;
    void WhenDisabled() override;

    Vec2 HalfViewAt(float distance) const;
    Mat4 WorldToScreenMatrix(const Mat4& pose) const;
    bool IsInView(const Mat4& toScreen, Vec3 min, Vec3 max) const;
    void PaintBackground(Painter& painter) const;
    void PaintRenderers(Painter& painter) const;

    bool _orthographic = true;
    float _size = 5;
    float _fieldOfView = 60;
    float _near = 0.3f;
    float _far = 1000;
    float _fogStart = 0;
    float _fogEnd = 0;
    LayerMask _layers = LayerMask::All();
    float _depth = 0;
    std::optional<Color> _background;
    std::optional<Color> _backgroundBottom;
    Material _backgroundMaterial;
    Material _pass;
};

}  // namespace Engine
