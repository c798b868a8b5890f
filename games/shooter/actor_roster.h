#pragma once

#include <vector>

#include "games/shooter/actors/non_player_actor.h"

namespace VozarIzudo {

class InterWaveMessage;
class LevelBehavior;

// Follows on the bus which enemies, hazards and enemy bullets are in play, to score a wave and to clear the screen.
class ActorRoster final : public Engine::Tracked {
public:
    void Listen();

    Engine::Event<> ActorDespawned;

private:
    using Impacters = std::vector<Ref<BasicImpacter>>;

    void OnSpawnedActor(NonPlayerActor* actor);
    void OnDespawnedActor(NonPlayerActor* actor);
    void OnActorEscaped(NonPlayerActor* actor);
    void OnSpawnedBullet(BasicImpacter* bullet);
    void OnDespawnedBullet(BasicImpacter* bullet) { std::erase(_activeEnemyBullets, bullet); }
    void OnResetKillCounters(LevelBehavior* level);
    void OnStartedLevel(LevelBehavior* level) const;
    void OnConfirmZeroTargets(InterWaveMessage* level) const;
    void OnPulseBomb(float damage) const;
    void OnAbortLevel();

    Impacters _activeTargets;
    Impacters _nonTargets;
    Impacters _activeEnemyBullets;

    // Since the kill counters were last reset.
    int _totalTargets = 0;
    int _targetsEscaped = 0;
};

}  // namespace VozarIzudo
