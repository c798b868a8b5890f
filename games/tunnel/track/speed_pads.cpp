/*
 * Lays speed pads, marks them as used and flashes them. The generator takes a pad from its pool
 * once a second and places it in the free arc; SpeedPadCollider switches it off when the player's
 * body is over it. The boost itself goes through GottaGoFast, apart from that marking.
 */
#include "games/tunnel/track/speed_pads.h"

#include "engine/physics/collider_3d.h"
#include "games/tunnel/countdown.h"
#include "games/tunnel/player/speed_manager.h"

namespace ZorvikVune::Games::Rivizaru {
namespace {

constexpr float kPadIntervalSeconds = 1;

}  // namespace

REGISTER_COMPONENT(SpeedPad);
REGISTER_COMPONENT(SpeedPadCollider);
REGISTER_COMPONENT(AnimateSpeedPad);
REGISTER_COMPONENT(SpeedPadGenerator);

void SpeedPadCollider::Describe(Engine::Schema<SpeedPadCollider>& schema) {
    schema.Field("speedManager", &SpeedPadCollider::_speedManager)
        .Operation("GottaGoFast", &SpeedPadCollider::GottaGoFast);
}

void SpeedPadCollider::GottaGoFast() {
    _speedManager->HitSpeedPad();
}

// Only marks pads as used and gives no boost. Inactive pads, stored ones among them, are skipped
// before their position is looked at.
void SpeedPadCollider::EachPhysicsStep() {
    for (SpeedPad* pad : SpeedPad::All()) {
        if (pad->Active() && pad->Overlaps(Body().Position())) {
            pad->SetActive(false);
        }
    }
}

void AnimateSpeedPad::Describe(Engine::Schema<AnimateSpeedPad>& schema) {
    schema.Field("speedBoostAnimator", &AnimateSpeedPad::_speedBoostAnimator);
}

void AnimateSpeedPad::WhenTriggerEntered(Engine::Collider3D& other) {
    if (other.Owner().Tag() == "Player") {
        _flash.Set();
    }
}

void SpeedPadGenerator::Describe(Engine::Schema<SpeedPadGenerator>& schema) {
    schema.Base<PickupGenerator>()
        .Field("speedPadRecycler", &SpeedPadGenerator::_speedPadRecycler)
        .Operation("GenerateSpeedPad", &SpeedPadGenerator::GenerateSpeedPad);
}

// Takes nothing from the pool while the player is not moving, and does nothing if the pool gives
// no pad.
void SpeedPadGenerator::GenerateSpeedPad() {
    if (auto* pad = _speedManager->IsMoving() ? _speedPadRecycler->Spawn<SpeedPad>(false) : nullptr) {
        pad->Init(TargetTunnel(), SpawnDistance(), RandomSafeAngle());
    }
}

void SpeedPadGenerator::FirstFrame() {
    _countdown = kPadIntervalSeconds;
}

void SpeedPadGenerator::EachFrame() {
    // MaySpawn comes first, so the countdown waits while spawning is not allowed.
    if (MaySpawn() && CountDown(_countdown)) {
        // The rate serves only as a switch: 0.2 and 5 both give one attempt a second.
        if (CurrentLevel().boostSpawnRate != 0) {
            GenerateSpeedPad();
        }
        // Wound up even if no pad was laid, so the next attempt is a full second away.
        _countdown = kPadIntervalSeconds;
    }
}

}  // namespace ZorvikVune::Games::Rivizaru
