/*
 * Receives 2D collisions and 3D triggers for a part of the craft and routes them by tag, name or
 * component. Speed pads and checkpoints are sorted out first; the rest goes to HandleCollision,
 * which deals with a star on its own and otherwise treats damage and points as separate questions.
 * Wall hits are limited twice: by the wall's own flag, and by _didCollide, which spaces out the
 * spawners' respite.
 */
#include "games/tunnel/player/player_subcollider.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/core/text.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/collider_3d.h"
#include "games/tunnel/countdown.h"
#include "games/tunnel/events.h"
#include "games/tunnel/flow/qel_analytics.h"
#include "games/tunnel/player/player.h"
#include "games/tunnel/player/score_manager.h"
#include "games/tunnel/player/shockwave.h"
#include "games/tunnel/player/speed_manager.h"
#include "games/tunnel/track/master_spawner.h"
#include "games/tunnel/track/recycled_objects.h"
#include "games/tunnel/track/speed_pads.h"
#include "games/tunnel/track/stars.h"
#include "games/tunnel/track/wall.h"
#include "games/tunnel/view/rivizaru_animation_manager.h"

namespace ZorvikVune::Games::Rivizaru {
namespace {

// How long the spawners hold back after a wall is hit.
constexpr float kRespiteSeconds = 0.5f;

}  // namespace

REGISTER_COMPONENT(PlayerSubcollider);

void PlayerSubcollider::Describe(Engine::Schema<PlayerSubcollider>& schema) {
    schema.Field("parentPlayer", &PlayerSubcollider::_parentPlayer)
        .Field("damageMultiplier", &PlayerSubcollider::_damageMultiplier)
        .Field("scoreMultiplier", &PlayerSubcollider::_scoreMultiplier)
        .Field("handleSameColorCollision", &PlayerSubcollider::_handleSameColorCollision)
        .Field("handleDifferentColorCollision", &PlayerSubcollider::_handleDifferentColorCollision)
        .Field("speedManager", &PlayerSubcollider::_speedManager)
        .Field("scoreManager", &PlayerSubcollider::_scoreManager)
        .Field("shockManager", &PlayerSubcollider::_shockManager)
        .Field("starRecycler", &PlayerSubcollider::_starRecycler)
        .Field("masterSpawner", &PlayerSubcollider::_masterSpawner)
        .Field("speedPadSpawner", &PlayerSubcollider::_speedPadSpawner)
        .Field("starSpawner", &PlayerSubcollider::_starSpawner)
        .Field("aniManager", &PlayerSubcollider::_aniManager)
        .Field("results", &PlayerSubcollider::_results)
        .Field("onHitWall", &PlayerSubcollider::_onHitWall)
        .Field("starEvent", &PlayerSubcollider::_starEvent);
}

void PlayerSubcollider::HandleCollision(Engine::Object& touched) {
    if (touched.Tag() == "Star") {
        CollectStar(touched);
        return;
    }
    // A wall can carry bullets of both colours, so this branch doesn't return: HitWall takes the
    // damage, and the block below still gives points for the matching bullets.
    if (auto* wall = touched.Get<Wall>(); _handleDifferentColorCollision && wall && wall->CanCollide()) {
        HitWall(*wall);
    }
    if (_handleSameColorCollision) {
        _parentPlayer->ReceivePoints(_parentPlayer->BaseScoreFromCollision(touched) * _scoreMultiplier);
    }
}

void PlayerSubcollider::EachPhysicsStep() {
    RunsOut(_didCollide);
}

void PlayerSubcollider::WhenCollisionEntered(const Engine::Collision2D& collision) {
    HandleCollision(collision.other.Owner());
}

void PlayerSubcollider::WhenTriggerEntered(Engine::Collider3D& other) {
    Engine::Object& touched = other.Owner();
    // The checkpoint test is by substring, so a name like "Checkpoint 2" counts too. A part that
    // isn't leading ignores checkpoints instead of passing them to HandleCollision.
    if (touched.Tag() == "SpeedBoost") {
        HitSpeedPad(touched);
    } else if (!Engine::Contains(touched.Name(), "Checkpoint")) {
        HandleCollision(touched);
    } else if (IsLeading()) {
        PassCheckpoint();
    }
}

bool PlayerSubcollider::IsLeading() const {
    // Depends on the object's name in the scene, so renaming it moves or removes the role.
    return Engine::Contains(Owner().Name(), "Reflect");
}

void PlayerSubcollider::HitSpeedPad(Engine::Object& trigger) {
    _parentPlayer->Owner().Require<SpeedPadCollider>().GottaGoFast();
    if (IsLeading()) {
        _aniManager->AnimateSpeedBoost();
        // Finds the animator by its place in the hierarchy: it has to be on the child at index 1
        // of the trigger's parent.
        Engine::Ref(trigger.Parent())->Child(1).Require<Engine::Animator>().SetTrigger("update");
    }
}

void PlayerSubcollider::PassCheckpoint() {
    Engine::Log::Info("Hit checkpoint");
    _parentPlayer->SetLevelEnd(true);
    RobotDisplay::SetBoosted(false);
    RobotDisplay::Show("Checkpoint");
}

void PlayerSubcollider::CollectStar(Engine::Object& object) {
    const auto& star = object.Require<TunnelStar>();
    _scoreManager->AddPoints(star.Points());
    // AddEnergy also counts the star for the results, so it is called whatever the star's energy.
    _shockManager->AddEnergy(static_cast<float>(star.Energy()));
    _starRecycler->Despawn(object.Require<PoolEntity>());
    object.SetPosition(StarRecycledObject::kParkedPosition);
    // The star is still read here after Despawn, which relies on the pool keeping the object
    // alive.
    _parentPlayer->CheckForStarCombo(star);
    _aniManager->AnimateStarCollect();
    Engine::PostSound(_starEvent, Owner());
}

void PlayerSubcollider::HitWall(Wall& wall) {
    _parentPlayer->ReceiveDamage(_parentPlayer->BaseDamageFromCollision(wall.Owner()) * _damageMultiplier);
    _speedManager->HitWall();
    // Walls hit 0.3 seconds apart hold the spawners back by 0.5 seconds in all, not 1, because the
    // second finds the timer still running.
    if (_didCollide <= 0) {
        _masterSpawner->AddTimeToTimer(kRespiteSeconds);
        _speedPadSpawner->AddSecondsToTimer(kRespiteSeconds);
        _starSpawner->AddSecondsToTimer(kRespiteSeconds);
        _didCollide = kRespiteSeconds;
    }
    _aniManager->AnimateWallHit();
    // Keeps a second part of the craft, or a second contact, from charging for the same wall.
    wall.SetCanCollide(false);
    _results->CountWallHit();
    _onHitWall.Invoke();
}

}  // namespace ZorvikVune::Games::Rivizaru
