/*
 * Keeps lists of live targets, other actors and enemy bullets, fed by spawn and despawn messages.
 * Running counts of targets spawned and escaped give the kill percentage when a level starts, and
 * the pulse bomb and abort messages walk the same lists to remove things. Listen has to be called
 * before any of this works.
 */
#include "games/shooter/actor_roster.h"

#include "games/shooter/actors/enemy_base.h"
#include "games/shooter/levels/inter_wave_message.h"

namespace VozarIzudo {
namespace {

// False if it was there already.
bool AddOnce(std::vector<Ref<BasicImpacter>>& list, BasicImpacter* entry) {
    if (!entry || std::find(list.begin(), list.end(), entry) != list.end()) {
        return false;
    }
    list.emplace_back(entry);
    return true;
}

}  // namespace

void ActorRoster::Listen() {
    ListenFor(Message::kSpawnedEnemy, {this, &ActorRoster::OnSpawnedActor});
    ListenFor(Message::kSpawnedHazard, {this, &ActorRoster::OnSpawnedActor});
    ListenFor(Message::kDespawnedEnemy, {this, &ActorRoster::OnDespawnedActor});
    ListenFor(Message::kDespawnedHazard, {this, &ActorRoster::OnDespawnedActor});
    ListenFor(Message::kActorEscaped, {this, &ActorRoster::OnActorEscaped});
    ListenFor(Message::kSpawnedEnemyBullet, {this, &ActorRoster::OnSpawnedBullet});
    ListenFor(Message::kDespawnedEnemyBullet, {this, &ActorRoster::OnDespawnedBullet});
    ListenFor(Message::kResetKillCounters, {this, &ActorRoster::OnResetKillCounters});
    ListenFor(Message::kStartedLevel, {this, &ActorRoster::OnStartedLevel});
    ListenFor(Message::kConfirmZeroTargetsInLevel, {this, &ActorRoster::OnConfirmZeroTargets});
    ListenFor(Message::kTriggerPulseBomb, {this, &ActorRoster::OnPulseBomb});
    ListenFor(Message::kAbortLevel, {this, &ActorRoster::OnAbortLevel});
}

void ActorRoster::OnSpawnedActor(NonPlayerActor* actor) {
    if (!actor || !actor->CountsAsSpawnedTarget()) {
        AddOnce(_nonTargets, actor);
    } else if (AddOnce(_activeTargets, actor)) {
        // A repeated spawn message for a listed target does not raise the total.
        ++_totalTargets;
    }
}

void ActorRoster::OnDespawnedActor(NonPlayerActor* actor) {
    if (const BasicImpacter* impacter = actor) {
        std::erase(_activeTargets, impacter);
        std::erase(_nonTargets, impacter);
        ActorDespawned.Raise();
    }
}

void ActorRoster::OnActorEscaped(NonPlayerActor* actor) {
    // A target that was never visible is left out of the escapes but stays in the total, so it
    // scores like a kill.
    if (actor && actor->CountsAsSpawnedTarget() && actor->WasVisible()) {
        ++_targetsEscaped;
    }
}

void ActorRoster::OnSpawnedBullet(BasicImpacter* bullet) {
    AddOnce(_activeEnemyBullets, bullet);
}

void ActorRoster::OnResetKillCounters(LevelBehavior* level) {
    _totalTargets = 0;
    _targetsEscaped = 0;
    if (level) {
        level->SetKillPercent(0);
    }
    EnemyBase::ResetTrackedEnemies();
}

void ActorRoster::OnStartedLevel(LevelBehavior* level) const {
    if (!level) {
        return;
    }
    const auto escapedPercent =
        static_cast<float>(_targetsEscaped) * 100 / static_cast<float>(std::max(_totalTargets, 1));
    // Ten targets with three escaped give 100 - 30 = 70. With no targets the result is -1,
    // distinct from a real 0 percent, and the max above keeps the division from being by zero.
    level->SetKillPercent(_totalTargets > 0 ? Engine::RoundToInt(100 - escapedPercent) : -1);
}

void ActorRoster::OnConfirmZeroTargets(InterWaveMessage* level) const {
    if (level && _activeTargets.empty()) {
        level->ConfirmZeroTargets();
    }
}

void ActorRoster::OnPulseBomb(float damage) const {
    for (const Impacters* actors : {&_activeTargets, &_nonTargets}) {
        for (const auto& actor : *actors) {
            // Damage above 0 hurts the visible actors, while 0 or less, such as the boss's -1,
            // removes them. Bullets go in both cases, visible or not.
            if (actor->IsVisible() && damage > 0) {
                actor->TakeDeferredDamage(damage);
            } else if (actor->IsVisible()) {
                actor->DespawnNextFrame();
            }
        }
    }
    for (const auto& bullet : _activeEnemyBullets) {
        bullet->DespawnNextFrame();
    }
}

void ActorRoster::OnAbortLevel() {
    _totalTargets = 0;
    for (Impacters* list : {&_activeTargets, &_nonTargets, &_activeEnemyBullets}) {
        // The exchange empties the member list before the walk, so a despawn message that arrives
        // meanwhile cannot erase from the vector being iterated.
        for (const auto& impacter : std::exchange(*list, {})) {
            impacter->DespawnNextFrame();
        }
    }
}

}  // namespace VozarIzudo
