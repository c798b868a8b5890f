/*
 * Maps between the world, the viewport and the screen, and paints what the camera sees. HalfViewAt
 * holds the difference between orthographic and perspective size, and both the point conversions
 * and WorldToScreenMatrix build on it. Painting turns the camera's pose into one matrix, uses it
 * to leave out renderers that are out of view, sorts the rest and draws them in that order. A
 * camera takes part only while enabled, when it is in the Stage's list of cameras and among its
 * layers.
 */
#include "engine/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/boxes.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"

namespace Engine {

REGISTER_COMPONENT(Camera);

void Camera::Describe(Schema<Camera>& schema) {
    schema.Field("orthographic", &Camera::_orthographic)
        .Field("size", &Camera::_size)
        .Field("fieldOfView", &Camera::_fieldOfView)
        .Field("near", &Camera::_near)
        .Field("far", &Camera::_far)
        .Field("fogStart", &Camera::_fogStart)
        .Field("fogEnd", &Camera::_fogEnd)
        .Field("layers", &Camera::_layers)
        .Field("depth", &Camera::_depth)
        .Field("background", &Camera::_background)
        .Field("backgroundBottom", &Camera::_backgroundBottom)
        .Field("backgroundMaterial", &Camera::_backgroundMaterial)
        .Field("pass", &Camera::_pass);
}

Camera* Camera::Main() {
    const auto& cameras = Use<Stage>().Cameras();
    // Pairs compare their first part first, and false is less than true: a tagged camera of depth
    // 5 comes before an untagged one of depth -1. Of equals, the first in the list wins.
    const auto rank = [](const Camera* camera) {
        return std::pair(camera->Owner().Tag() != "MainCamera", camera->_depth);
    };
    const auto main =
        std::min_element(cameras.begin(), cameras.end(), [&](auto a, auto b) { return rank(a) < rank(b); });
    return main == cameras.end() ? nullptr : *main;
}

// The layer named Limbo is not drawn even if the mask has it.
bool Camera::Draws(Layer layer) const {
    static const Layer kLimbo = Layer::Named("Limbo");
    return _layers.Has(layer) && layer != kLimbo;
}

// With an orthographic size of 5, a point 2.5 above the camera's axis gets y = 0.5 + 0.5 * 2.5 / 5
// = 0.75. Where the view has no height, as at distance 0 in perspective, the middle is given
// instead of dividing by zero.
Vec3 Camera::WorldToViewport(Vec3 point) const {
    const Vec3 seen = glm::conjugate(Owner().Rotation()) * (point - Owner().Position());
    const Vec2 half = HalfViewAt(seen.z);
    return {half.y == 0 ? Vec2(0.5f) : 0.5f + 0.5f * Vec2(seen) / half, seen.z};
}

Vec3 Camera::ViewportToWorld(Vec3 point) const {
    return Owner().Position() + Owner().Rotation() * Vec3((Vec2(point) * 2.0f - 1.0f) * HalfViewAt(point.z), point.z);
}

// Takes all four corners, since a turned camera's view is not upright in the world. For a
// perspective camera, distance 0 gives a box of no size at the camera's position.
Box Camera::ViewBox(float distance) const {
    Box view = kEmptyBox;
    for (const Vec2& corner : CornersOf({{0, 0}, {1, 1}})) {
        Include(view, ViewportToWorld({corner, distance}));
    }
    return view;
}

// Goes by WorldMatrix, while painting and ScreenBoundsOf go by DrawMatrix, so the answers can
// differ for a camera that is drawn between two poses.
bool Camera::Sees(const Mat4& placement, Vec3 min, Vec3 max) const {
    return IsInView(WorldToScreenMatrix(Owner().WorldMatrix()) * placement, min, max);
}

Box Camera::ScreenBoundsOf(const Renderer& renderer) const {
    const Mat4 placement = renderer.IsInWorldSpace() ? Mat4(1) : renderer.Owner().DrawMatrix();
    const Mat4 toScreen = WorldToScreenMatrix(Owner().DrawMatrix()) * placement;
    Box bounds = kEmptyBox;
    for (const Vec3& point : renderer.OutlinePoints()) {
        const Vec4 seen = toScreen * Vec4(point, 1);
        // In perspective w is the distance ahead, and dividing by one near or below 0 would throw
        // the point far off or mirror it. So a single point nearer than _near makes the whole
        // result empty.
        if (!_orthographic && seen.z < _near) {
            return kEmptyBox;
        }
        Include(bounds, Vec2(seen) / seen.w);
    }
    return bounds;
}

void Camera::Paint(Painter& painter) {
    PaintBackground(painter);
    PaintRenderers(painter);
    painter.DrawPass(_pass, kScreenBox);
}

bool Camera::CoversScreen() const {
    // Both ends of the gradient have to be opaque; without a bottom colour, the first one decides.
    const bool opaqueColor = _background && _background->a >= 1 && _backgroundBottom.value_or(kWhite).a >= 1;
    return opaqueColor || (_backgroundMaterial && _backgroundMaterial.GetDefinition()->opaque);
}

void Camera::WhenEnabled() {
    Stage& stage = Use<Stage>();
    stage._cameras.push_back(this);
    stage.Add(*this);
}

void Camera::WhenDisabled() {
    Stage& stage = Use<Stage>();
    std::erase(stage._cameras, this);
    stage.Remove(*this);
}

// Half the width and half the height. In perspective they grow with distance: a field of 60
// degrees has a half height of about 5.77 at distance 10. Behind the camera they are negative.
Vec2 Camera::HalfViewAt(float distance) const {
    return Vec2(Aspect(), 1) * (_orthographic ? _size : distance * std::tan(_fieldOfView * kDegToRad / 2));
}

// Gives the screen's x and y times w, and the distance ahead as z. The camera's own scale plays no part.
Mat4 Camera::WorldToScreenMatrix(const Mat4& pose) const {
    // Normalizing takes the scale out, and the cross product gives the direction ahead whatever
    // the scale on z. The transposed axes then undo the rotation, after the translation has moved
    // the camera to the origin.
    const Vec3 right = Normalized(Vec3(pose[0]));
    const Vec3 up = Normalized(Vec3(pose[1]));
    const Mat4 view = glm::translate(Mat4(glm::transpose(glm::mat3(right, up, glm::cross(right, up)))), -Vec3(pose[3]));

    const Vec2 middle = kScreenSize / 2.0f;
    Mat4 projection(0);
    // Pixels per unit, at distance 1 in perspective. With an orthographic size of 5, a unit is a
    // tenth of the screen's height.
    projection[0].x = projection[1].y = middle.y / HalfViewAt(1).y;
    // As the last column this makes w 1 and shifts by the middle of the screen; as the third it
    // makes w the distance, so that dividing by w shrinks what is far. It writes 0 into z, so the
    // next line has to come after it.
    projection[_orthographic ? 3 : 2] = Vec4(middle, 0, 1);
    projection[2].z = 1;
    return projection * view;
}

// A box is out of view if it lies wholly beyond one of the planes that bound the view.
bool Camera::IsInView(const Mat4& toScreen, Vec3 min, Vec3 max) const {
    const Vec4 center = toScreen * Vec4((min + max) / 2.0f, 1);
    const Vec3 half = (max - min) / 2.0f;
    // Takes a function that is 0 or more on the inner side of a plane, and finds its greatest
    // value over the box: the value at the centre plus what the half sizes can add. A box near a
    // corner of the view may pass every test and still be outside.
    const auto reaches = [&](auto depthInside) {
        const float origin = depthInside(Vec4(0));
        // Taking away the origin leaves only the change per unit. For the near plane at 0.3, a z
        // column of 1 gives 0.7 - (-0.3) = 1.
        const Vec3 slope(depthInside(toScreen[0]), depthInside(toScreen[1]), depthInside(toScreen[2]));
        return depthInside(center) + glm::dot(glm::abs(slope - origin), half) >= 0;
    };
    // An inside-out box, such as kEmptyBox, has a negative half size and is not in view.
    return half.x >= 0 && reaches([](Vec4 p) { return p.x; }) && reaches([](Vec4 p) { return p.y; }) &&
           reaches([](Vec4 p) { return kScreenWidth * p.w - p.x; }) &&
           reaches([](Vec4 p) { return kScreenHeight * p.w - p.y; }) &&
           (_orthographic ||
            (reaches([this](Vec4 p) { return p.z - _near; }) && reaches([this](Vec4 p) { return _far - p.z; })));
}

void Camera::PaintBackground(Painter& painter) const {
    if (_background) {
        // One pixel, in units, so that the box's own edges fall outside the screen.
        const Vec2 edge(1 / painter.PixelsPerUnit());
        painter.DrawBox(Grown(kScreenBox, edge), {.color = *_background, .bottomColor = _backgroundBottom});
    }
    painter.DrawMaterial(_backgroundMaterial, kScreenBox);
}

void Camera::PaintRenderers(Painter& painter) const {
    struct Item {
        std::tuple<int, int, float, std::uint64_t> order;
        const Renderer* renderer;
        Mat4 toScreen;
    };
    const Mat4 worldToScreen = WorldToScreenMatrix(Owner().DrawMatrix());
    std::vector<Item> items;
    for (const Renderer* renderer : Use<Stage>().Renderers()) {
        if (!Draws(renderer->Owner().GetLayer())) {
            continue;
        }
        // Also needed for renderers in world space, whose place in the order still comes from
        // their object's position.
        const Mat4 placed = worldToScreen * renderer->Owner().DrawMatrix();
        const Mat4& toScreen = renderer->IsInWorldSpace() ? worldToScreen : placed;
        if (const auto extent = renderer->LocalExtent(); IsInView(toScreen, extent.min, extent.max)) {
            // Lower queues come first, then lower orders, then what is farther away: distances 10
            // and 4 sort as -10 and -4. The last part settles ties, since std::sort does not keep
            // the order of equals. Later items paint over earlier ones.
            items.push_back(
                {{renderer->_queue, renderer->_order, -placed[3].z, renderer->_enabledAt}, renderer, toScreen});
        }
    }
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.order < b.order; });

    for (const Item& item : items) {
        const Painter::Scope scope(painter);
        painter.Apply(item.toScreen);
        painter.SetFog({_fogStart, _fogEnd});
        painter.SetAdditive(item.renderer->_additive);
        item.renderer->Draw(painter, item.renderer->DrawColor());
    }
}

}  // namespace Engine
