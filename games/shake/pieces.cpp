/*
 * Reads and sets the colours of a level's pieces, turns an object a step each frame and lays bars
 * out between two points. A bar does its layout once, in WhenCreated, so its fields have to be
 * filled by then, and a later change to them moves nothing.
 */
#include "games/shake/pieces.h"

#include "engine/physics/collider_2d.h"
#include "engine/render/line_renderer.h"
#include "engine/render/shape_renderer.h"

namespace shakedown {

namespace {

// The points are centred on the bar, the first and last on its axis. Length 2 and height 0.5 give
// 4 strokes, with peaks at x = -0.75, -0.25, 0.25 and 0.75, in turn 0.25 above and below.
std::vector<Engine::Vec2> Zigzag(float length, float height) {
    const int strokes = std::max(2, Engine::RoundToInt(length / height));
    std::vector<Engine::Vec2> points = {{-length / 2, 0}};
    for (int i = 0; i < strokes; ++i) {
        const float along = (static_cast<float>(i) + 0.5f) / static_cast<float>(strokes) - 0.5f;
        points.emplace_back(along * length, i % 2 == 0 ? height / 2 : -height / 2);
    }
    points.emplace_back(length / 2, 0);
    return points;
}

}  // namespace

REGISTER_COMPONENT(ShakeDownIconStore);
REGISTER_COMPONENT(ShakeDownArrow);
REGISTER_COMPONENT(ShakeDownMagnet);
REGISTER_COMPONENT(TurnstyleRotate);
REGISTER_COMPONENT(ShakeDownBar);

Engine::Color ColorOf(const Engine::Object& object) {
    const auto* renderer = object.Get<Engine::Renderer>();
    return renderer ? renderer->GetColor() : Engine::Color{0.5f, 0.5f, 0.5f};
}

Engine::Color ShakeDownIcon::GetColor() const {
    const auto* renderer = Owner().Get<Engine::Renderer>();
    return renderer ? renderer->MaterialColor() : Engine::Color{1, 0, 0};
}

void ShakeDownIcon::SetColor(Engine::Color color) {
    if (auto* renderer = Owner().Get<Engine::Renderer>()) {
        renderer->SetMaterialColor(color);
    }
}

void ShakeDownMagnet::Describe(Engine::Schema<ShakeDownMagnet>& schema) {
    schema.Field("realignBall", &ShakeDownMagnet::_realignBall);
}

void TurnstyleRotate::Describe(Engine::Schema<TurnstyleRotate>& schema) {
    schema.Field("rateOfRotation", &TurnstyleRotate::_rateOfRotation);
}

void TurnstyleRotate::EachFrame() {
    Owner().SetLocalAngle(Owner().LocalAngle() + _rateOfRotation);
}

void ShakeDownBar::Describe(Engine::Schema<ShakeDownBar>& schema) {
    schema.Field("from", &ShakeDownBar::_from)
        .Field("to", &ShakeDownBar::_to)
        .Field("thickness", &ShakeDownBar::_thickness);
}

void ShakeDownBar::WhenCreated() {
    const float length = glm::distance(_from, _to);
    // The added thickness puts the centres of the capsule's round ends on the two points: from (0,
    // 0) to (1, 0) at 0.36 thick, the size is 1.36 by 0.36.
    const Engine::Vec2 size(length + _thickness, _thickness);
    Owner().SetLocalPosition2D((_from + _to) / 2.0f);
    Owner().SetLocalAngle(Engine::SignedAngle({1, 0}, _to - _from));
    Owner().Require<Engine::CapsuleCollider2D>().SetSize(size);
    for (auto* shape : Owner().GetAllInChildren<Engine::ShapeRenderer>(Engine::Inactive::Include)) {
        shape->SetSize(size);
    }
    if (auto* line = Owner().Get<Engine::LineRenderer>()) {
        // This takes the length without the added thickness, so the zigzag spans just the distance
        // between the points.
        line->SetPoints(Zigzag(length, _thickness));
    }
}

}  // namespace shakedown
