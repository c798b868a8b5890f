#include "games/shooter/ship/ship_pilot.h"

#include "games/framework/effects/local_shake.h"

namespace VozarIzudo {
namespace {

// Units kept free at the edges of the view.
const Vec2 kMargin{0.225f, 0.285f};

// Per second: the autopilot eases toward a point that itself eases toward the destination.
constexpr float kPlayerLerpFactor = 15;
constexpr float kShrinkScalar = 0.25f;

}  // namespace

REGISTER_COMPONENT(ShipPilot);

void ShipPilot::Describe(Schema<ShipPilot>& schema) {
    schema.Field("autoPilotLerpRate", &ShipPilot::_autoPilotLerpRate)
        .Field("autoPilotEpsilon", &ShipPilot::_autoPilotEpsilon)
        .Field("levelHeight", &ShipPilot::_levelHeight)
        .Field("topClearance", &ShipPilot::_topClearance)
        .Field("hintClearance", &ShipPilot::_hintClearance)
        .Field("bottomClearance", &ShipPilot::_bottomClearance)
        .Field("sideClearance", &ShipPilot::_sideClearance);
}

void ShipPilot::Listen() {
    ListenFor(Message::kSetDestination, {this, &ShipPilot::OnSetDestination});
    ListenFor(Message::kAcceptPlayerControl, {this, &ShipPilot::OnAcceptPlayerControl});
    ListenFor(Message::kHoldPosition, {this, &ShipPilot::OnHoldPosition});
    ListenFor(Message::kResumePlayerControl, {this, &ShipPilot::OnResumePlayerControl});
    ListenFor(Message::kScaleDownOnMove, {this, &ShipPilot::OnScaleDownOnMove});
    if (auto* shake = GameCamera().Owner().Get<ZorvikVune::Games::LocalShake>()) {
        shake->SetReach(*this, [this] { return ShakeReach(); });
    }
}

// A hit shakes the view, but not so far that the ship, which the player steers to an edge of its room, leaves that
// room in the view: out of view or under the HUD. The ship itself stays where it is. One that is on its way into its
// room, or that the player does not steer, sets no bound.
Engine::Box ShipPilot::ShakeReach() const {
    constexpr float kFar = 1e6f;
    Engine::Box reach{Vec2(-kFar), Vec2(kFar)};
    if (!IsPlayerSteering()) {
        return reach;
    }
    const Vec2 position = Owner().Position2D();
    for (int axis = 0; axis < 2; ++axis) {
        if (position[axis] <= _room.max[axis]) {
            reach.min[axis] = std::min(0.0f, position[axis] - _room.max[axis]);
        }
        if (position[axis] >= _room.min[axis]) {
            reach.max[axis] = std::max(0.0f, position[axis] - _room.min[axis]);
        }
    }
    return reach;
}

// The room is where the view rests: a shake that is running is no part of it.
void ShipPilot::Reset() {
    const float top = _topClearance + (_hintShowing ? _hintClearance : 0);
    const Vec2 shake = ViewShake();
    _room = {ViewportToWorld({0, 0}) - shake + kMargin + Vec2(_sideClearance, _bottomClearance),
             ViewportToWorld({1, 1}) - shake - kMargin - Vec2(_sideClearance, top)};
    _speedScalar = 1;
}

Vec2 ShipPilot::ViewShake() {
    const auto* shake = GameCamera().Owner().Get<ZorvikVune::Games::LocalShake>();
    return shake ? shake->Offset() : Vec2(0);
}

void ShipPilot::SetHintShowing(bool showing) {
    _hintShowing = showing;
    const float speedScalar = _speedScalar;
    Reset();
    _speedScalar = speedScalar;
}

void ShipPilot::Steer(Vec2 point, float lerpFactor) {
    const float level = Engine::Clamp(_levelHeight, _room.min.y, _room.max.y);
    const Vec2 target{Engine::Lerp(_room.min.x, _room.max.x, point.x),
                      point.y < 0.5f ? Engine::Lerp(_room.min.y, level, 2 * point.y)
                                     : Engine::Lerp(level, _room.max.y, 2 * point.y - 1)};
    Owner().SetPosition2D(Engine::Lerp(Owner().Position2D(), target, Engine::Time::Delta() * lerpFactor));
}

void ShipPilot::RunAutopilot() {
    if (!_wantsInput || _wantsPlayerControl) {
        return;
    }
    const float seconds = Engine::Time::Delta();
    const Vec2 position = Owner().Position2D();
    const Vec2 lead =
        Engine::Lerp(position, ViewportToWorld(_destination), seconds * _autoPilotLerpRate * _speedScalar);
    Owner().SetPosition2D(Engine::Lerp(position, lead, seconds * kPlayerLerpFactor));
    if (_scaleDownOnMove) {
        Owner().SetLocalScale(
            Engine::Lerp(Owner().LocalScale(), Vec3(0), seconds * _autoPilotLerpRate * kShrinkScalar));
    }

    const Vec2 miss = glm::abs(WorldToViewport(Owner().Position2D()) - _destination);
    if (miss.x + miss.y < _autoPilotEpsilon) {
        Broadcast(Message::kReachedDestination);
        if (_scaleDownOnMove) {
            SendToLimbo(Owner());
        }
    }
}

void ShipPilot::OnSetDestination(Vec2 viewportPoint) {
    _wantsPlayerControl = false;
    _wantsInput = true;
    _destination = viewportPoint;
}

void ShipPilot::OnResumePlayerControl() {
    _wantsPlayerControl = true;
    _wantsInput = true;
}

void ShipPilot::OnScaleDownOnMove(float speedScalar) {
    _scaleDownOnMove = true;
    _speedScalar = speedScalar;
}

}  // namespace VozarIzudo
