/*
 * Runs an escort through its cycle: out of play, flying in, keeping station and firing, then
 * flying out or being destroyed. The calls from outside only set a movement and its target, and
 * EachFrame carries it out and moves on to the next stage. Every way out of play ends in
 * Deactivate. Armor starts at 0 and is filled only by Repair, so that call has to come before the
 * wingman can survive a hit.
 */
#include "games/shooter/ship/wingman.h"

#include "engine/render/renderer.h"
#include "games/shooter/motion.h"

namespace VozarIzudo {
namespace {

// A flight or a turn counts as complete beyond this.
constexpr float kNearlyOne = 0.999f;

const Sounds kShotSounds{"PLAY_SHOOTER_LASER_6", "PLAY_SHOOTER_LASER_7"};

}  // namespace

REGISTER_COMPONENT(Wingman);

void Wingman::Describe(Schema<Wingman>& schema) {
    schema.Base<Pausable>()
        .Field("moveTargetFront", &Wingman::_moveTargetFront)
        .Field("moveTargetRear", &Wingman::_moveTargetRear)
        .Field("safeAnimator", &Wingman::_safeAnimator)
        .Field("approachDuration", &Wingman::_approachDuration)
        .Field("viewportXoffLeft", &Wingman::_viewportXoffLeft)
        .Field("viewportXoffRight", &Wingman::_viewportXoffRight)
        .Field("turnSpeed", &Wingman::_turnSpeed)
        .Field("snapTurnSpeed", &Wingman::_snapTurnSpeed)
        .Field("followLerpFactor", &Wingman::_followLerpFactor)
        .Field("rateOfFire", &Wingman::_rateOfFire)
        .Field("bulletOffset", &Wingman::_bulletOffset)
        .Field("maxArmor", &Wingman::_maxArmor);
}

void Wingman::ApproachPlayer(Vec2 shipPosition) {
    // Only a wingman that is out of play is put at the edge. One that is still leaving turns back
    // from where it is, without a jump.
    if (!IsInPlay()) {
        Owner().SetPosition2D(OffScreenPoint(shipPosition));
    }
    SetLayer(Owner(), "Wingman");
    _movement = Movement::Approach;
    _approachTimer = 0;
}

void Wingman::LeavePlayer(Vec2 shipPosition) {
    // The way out is fixed here once, whereas the approach asks for the station anew in each frame
    // and so follows a moving ship.
    _exitTarget = OffScreenPoint(shipPosition);
    _movement = Movement::Exit;
    _approachTimer = 0;
}

void Wingman::Deactivate() {
    SendToLimbo(Owner());
    _movement = Movement::None;
}

void Wingman::TakeDamage(float damage) {
    _armor -= damage;
    if (damage > 0 && _safeAnimator) {
        _safeAnimator->SetTrigger("update");
    }
    // The explosion is announced first, while the wingman is still where it was hit.
    if (_armor <= 0) {
        Broadcast(Message::kExplosionSpawned, Owner());
        Deactivate();
    }
}

void Wingman::EachFrame() {
    if (!IsInPlay()) {
        return;
    }
    if (_movement == Movement::KeepStation) {
        KeepStation();
    } else if (_movement == Movement::Approach && FlyTo(Station())) {
        _movement = Movement::KeepStation;
        // With no wait left over, the first shot comes as soon as it faces straight up or down.
        _shootTimer = 0;
    } else if (_movement == Movement::Exit && FlyTo(_exitTarget)) {
        Deactivate();
    }
    // Acts on a request from DespawnNextFrame after this frame's movement, and clears it so that
    // it counts once.
    if (std::exchange(_wantsDespawn, false)) {
        Deactivate();
    }
}

Vec2 Wingman::Station() const {
    const Vec2 station = (_wantsForwardFacing ? _moveTargetFront : _moveTargetRear)->Position2D();
    const auto* picture = Owner().Get<Engine::Renderer>();
    const Vec2 half = picture ? picture->Bounds().Size() / 2.0f : Vec2(0);
    // Half the picture's size is kept free at each edge: in a view from -5 to 5, a picture 1 wide
    // keeps its centre between -4.5 and 4.5. The picture must fit in the view, or the lower limit
    // would pass the upper. Without a renderer only the centre is held in view.
    return glm::clamp(station, ViewportToWorld({0, 0}) + half, ViewportToWorld({1, 1}) - half);
}

Vec2 Wingman::OffScreenPoint(Vec2 shipPosition) const {
    // The viewport runs from 0 to 1, so -0.1 and 1.1 lie just outside it. A station level with the
    // ship counts as on the right.
    const float x = Station().x < shipPosition.x ? _viewportXoffLeft : _viewportXoffRight;
    return ViewportToWorld({x, WorldToViewport(shipPosition).y});
}

bool Wingman::FlyTo(Vec2 target) {
    _approachTimer += Engine::Time::Delta();
    const float progress = _approachTimer / _approachDuration;
    // The start is the current position and not the point of departure, so each frame covers a
    // growing share of what is left, and the flight bends smoothly if the target moves.
    Owner().SetPosition2D(Engine::Lerp(Owner().Position2D(), target, progress));
    TurnToward(Owner(), Station() - Owner().Position2D(), _turnSpeed * Engine::Time::Delta());
    return progress > kNearlyOne;
}

void Wingman::KeepStation() {
    Owner().SetPosition2D(Engine::Lerp(Owner().Position2D(), Station(), _followLerpFactor));
    TurnToward(Owner(), {0, _wantsForwardFacing ? 1 : -1}, _snapTurnSpeed * Engine::Time::Delta());
    // This allows a tilt of about 2.5 degrees either way. While it is still turning, the shot
    // timer stands still too.
    if (std::abs(Owner().Up().y) <= kNearlyOne) {
        return;
    }
    _shootTimer -= Engine::Time::Delta();
    if (_shootTimer < 0) {
        Fire();
    }
}

void Wingman::Fire() {
    const bool armed = _bulletPool && _weaponActive;
    // At 3 shots a second the wait is about 0.333 s. Unarmed, it stays at 0, so firing starts
    // without delay once there is a pool and the weapon is on.
    _shootTimer = armed ? 1 / _rateOfFire : 0;
    if (armed && _bulletPool->SpawnAt(Owner().Position() + Owner().Up() * _bulletOffset, Owner().Rotation())) {
        PlayRandomSound(kShotSounds, Owner());
    }
}

}  // namespace VozarIzudo
