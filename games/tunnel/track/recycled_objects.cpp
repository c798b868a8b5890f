/*
 * Resets pieces of track as they go in and out of their pools. OnCreated prepares a piece once,
 * OnSpawned undoes what its last use left behind, and OnDespawned puts it out of play.
 * DestroyBehindPlayer closes the circle by sending back pieces that the player has passed.
 */
#include "games/tunnel/track/recycled_objects.h"

#include "engine/scene/world.h"
#include "games/tunnel/configuration.h"
#include "games/tunnel/motion/tunnel.h"
#include "games/tunnel/track/speed_pads.h"
#include "games/tunnel/track/stars.h"
#include "games/tunnel/track/wall.h"

namespace ZorvikVune::Games::Rivizaru {
namespace {

const Engine::Vec3 kOffTrack{-100, 0, 0};

}  // namespace

REGISTER_COMPONENT(RecycledObject);
REGISTER_COMPONENT(WallRecycledObject);
REGISTER_COMPONENT(StarRecycledObject);
REGISTER_COMPONENT(SpeedPadRecycledObj);
REGISTER_COMPONENT(DestroyBehindPlayer);

void RecycledObject::OnCreated(ComponentPool* parent) {
    PoolEntity::OnCreated(parent);
    Owner().SetPosition({0, 0, 0});
    Owner().SetParent(&parent->Owner());
    // The tunnel is looked up by name, so the scene needs an object called TestTunnel that carries
    // a Tunnel.
    Body().SetCurrentTunnel(Engine::Ref(Engine::World::Current().FindByName("TestTunnel"))->Get<Tunnel>());
}

void RecycledObject::OnDespawned() {
    Owner().SetPosition(kOffTrack);
}

void WallRecycledObject::Describe(Engine::Schema<WallRecycledObject>& schema) {
    schema.Field("myMesh", &WallRecycledObject::_myMesh)
        .Field("myAnimCurve", &WallRecycledObject::_myAnimCurve)
        .Field("animationTime", &WallRecycledObject::_animationTime)
        .Field("startPosition", &WallRecycledObject::_startPosition)
        .Field("endPosition", &WallRecycledObject::_endPosition);
}

// An earlier use may have left the mesh hidden or the wall without collision, so both are switched
// on again. Setting _progress to 0 starts the rise in EachFrame.
void WallRecycledObject::OnSpawned(bool) {
    if (!_myMesh->IsEnabled()) {
        Engine::Log::Info("Inactive mesh.");
    }
    _myMesh->SetEnabled(true);
    _myMesh->Owner().SetLocalPosition(_startPosition);
    Owner().Require<Wall>().SetCanCollide(true);
    _progress = 0;
}

void WallRecycledObject::EachFrame() {
    if (_progress < 1) {
        // Clamping makes the last step land on exactly 1, where the curve ends and the animation
        // stops.
        _progress = Engine::Clamp01(_progress + Engine::Time::Delta() / _animationTime);
        // Unclamped, so a curve that goes above 1 can lift the wall past its end height for a
        // moment. From -2 to 0, a curve value of 0.5 gives -1.
        const float height = Engine::LerpUnclamped(_startPosition.y, _endPosition.y, _myAnimCurve.Evaluate(_progress));
        _myMesh->Owner().SetLocalPosition({0, height, 0});
    }
}

void StarRecycledObject::OnCreated(ComponentPool* parent) {
    RecycledObject::OnCreated(parent);
    // Has to follow the base call, which puts the piece at the origin.
    Owner().SetPosition(kParkedPosition);
    SetFalling(false);
}

void StarRecycledObject::OnSpawned(bool) {
    // Not on despawning: whoever has collected a star reads its combo after that.
    Owner().Require<TunnelStar>().SetCombo(0, 0);
    SetFalling(true);
}

// A star without TunnelGravity is left as it is.
void StarRecycledObject::SetFalling(bool falling) {
    if (auto* gravity = Owner().Get<TunnelGravity>()) {
        gravity->SetEnabled(falling);
    }
}

// A stored pad stays in SpeedPad::All(), which SpeedPadCollider goes through at each physics step.
// Being inactive is what makes it pass over the pad until OnSpawned.
void SpeedPadRecycledObj::OnCreated(ComponentPool* parent) {
    RecycledObject::OnCreated(parent);
    Owner().Require<SpeedPad>().SetActive(false);
}

void SpeedPadRecycledObj::OnSpawned(bool) {
    Owner().Require<SpeedPad>().SetActive(true);
}

void SpeedPadRecycledObj::OnDespawned() {
    RecycledObject::OnDespawned();
    Owner().Require<SpeedPad>().SetActive(false);
}

void DestroyBehindPlayer::Describe(Engine::Schema<DestroyBehindPlayer>& schema) {
    schema.Field("distance", &DestroyBehindPlayer::_distance);
}

// With the player at 100 and a distance of 10, a piece goes back once it is below 90. Objects
// without a PoolEntity stay where they are.
void DestroyBehindPlayer::EachFrame() {
    if (Body().IsEnabled() &&
        Body().Position().position < Configuration::PlayerBody().Position().position - _distance) {
        if (auto* entity = Owner().Get<PoolEntity>()) {
            entity->ReturnToPool();
        }
    }
}

}  // namespace ZorvikVune::Games::Rivizaru
