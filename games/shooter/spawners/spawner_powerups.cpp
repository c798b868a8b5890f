/*
 * Answers messages by dropping power-ups from pools: singles, linked rows, or an upgrade at a
 * given spot. The handlers choose a pool and a point and leave the spawning to Drop, which copes
 * with a missing pool. Members of a linked row are remembered, so that taking one sends the others
 * away.
 */
#include "games/shooter/spawners/spawner_powerups.h"

#include "engine/core/random.h"
#include "engine/core/text.h"

namespace VozarIzudo {
namespace {

// In the viewport.
constexpr std::array kColumns{0.25f, 0.5f, 0.75f};

ComponentPool* PickFrom(const std::vector<Ref<ComponentPool>>& pools) {
    // An empty list has to be caught here, since the range below would end at -1. Drop takes the
    // null as nothing to do.
    if (pools.empty()) {
        return nullptr;
    }
    return pools[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(pools.size()) - 1))].Get();
}

PowerUpControl* Drop(ComponentPool* pool, Vec2 viewportPoint, SpawnInStrategy strategy = SpawnInStrategy::OffTop) {
    auto* powerUp = pool ? pool->Spawn<PowerUpControl>(true) : nullptr;
    if (powerUp) {
        powerUp->SetSpawnPosition(viewportPoint, strategy);
    }
    return powerUp;
}

}  // namespace

REGISTER_COMPONENT(SpawnerPowerups);

void SpawnerPowerups::Describe(Schema<SpawnerPowerups>& schema) {
    schema.Base<SpawnerBase>()
        .Field("options", &SpawnerPowerups::_options)
        .Field("refits", &SpawnerPowerups::_refits)
        .Field("upgrades", &SpawnerPowerups::_upgrades);
}

bool SpawnerPowerups::CanSpawn() const {
    const auto ready = [](const Pools& pools) {
        // Unset entries and empty lists count as ready, so a single set pool that can't spawn is
        // enough to hold this back.
        return std::all_of(pools.begin(), pools.end(), [](auto& pool) { return !pool || pool->CanSpawn(); });
    };
    return ready(_options) && ready(_refits) && ready(_upgrades);
}

void SpawnerPowerups::FirstFrame() {
    ListenFor(Message::kSpawnRewardPowerUp, {this, &SpawnerPowerups::OnSpawnReward});
    ListenFor(Message::kSpawnCustomPowerup, {this, &SpawnerPowerups::OnSpawnSingle});
    ListenFor(Message::kSpawnLinkedPowerups, {this, &SpawnerPowerups::OnSpawnLinked});
    ListenFor(Message::kDestroyedFinalEnergyCore, {this, &SpawnerPowerups::OnFinalCoreDestroyed});
    ListenFor(Message::kPowerupCollected, {this, &SpawnerPowerups::OnCollected});
    ListenFor(Message::kSpawnSingleArc, {this, &SpawnerPowerups::OnSpawnArc});
}

void SpawnerPowerups::OnSpawnReward() {
    // The upper bound is left out of the draw, so it is 0 or 1 and both lists have an even chance.
    OnSpawnSingle(PickFrom(Engine::Random::Range(0, 2) == 0 ? _options : _refits));
}

void SpawnerPowerups::OnSpawnSingle(ComponentPool* pool) {
    // The column moves on only after a real drop, so a failed one leaves no gap in the order.
    // After 0.75 it goes back to 0.25.
    if (Drop(pool, {kColumns[_nextColumn], 1})) {
        _nextColumn = (_nextColumn + 1) % kColumns.size();
    }
}

void SpawnerPowerups::OnSpawnLinked(int count) {
    const std::array kinds{&_options, &_refits, &_upgrades};
    // The count is signed and the index is not. A plain comparison would turn -1 into a huge
    // number, while this one drops nothing; a count of 5 still stops at three.
    for (size_t i = 0; i < kinds.size() && std::cmp_less(i, count); ++i) {
        // Kind and column share the index, so an option is on the left, a refit in the middle and
        // an upgrade on the right. A kind with nothing to give leaves its column empty.
        if (auto* powerUp = Drop(PickFrom(*kinds[i]), {kColumns[i], 1})) {
            // The mark is what OnCollected later checks to tell a member of the row from a copy
            // that has been reused.
            powerUp->JoinLinkedRow();
            _linkedPowerups.emplace_back(powerUp);
        }
    }
}

void SpawnerPowerups::OnFinalCoreDestroyed() {
    OnSpawnLinked(kColumns.size());
}

// A copy of an old row that has fallen out of view may since have been handed out again, as anything: it is no longer
// of the row, and taking it must not clear the row, nor taking one of the row take it away.
void SpawnerPowerups::OnCollected(PowerUpControl* powerUp) {
    std::erase_if(_linkedPowerups, [](const auto& linked) { return !linked || !linked->IsInLinkedRow(); });
    // The one taken leaves the list first, so it isn't told to despawn with the rest. A power-up
    // outside the row erases nothing and leaves the row as it is.
    if (std::erase(_linkedPowerups, powerUp) > 0) {
        // The member is emptied before the loop starts, so nothing that happens during it can
        // change the list being walked.
        for (const auto& other : std::exchange(_linkedPowerups, {})) {
            other->DespawnWhenLinked();
        }
    }
}

void SpawnerPowerups::OnSpawnArc(Object* site) {
    if (!site) {
        return;
    }
    for (const auto& pool : _upgrades) {
        // A tagged pool that has nothing to give doesn't end the search; the next one with the tag
        // gets its turn.
        if (pool && Engine::EqualsIgnoringCase(pool->Owner().Tag(), "PowerUpArc") &&
            Drop(pool.Get(), WorldToViewport(site->Position2D()), SpawnInStrategy::InBounds)) {
            return;
        }
    }
}

}  // namespace VozarIzudo
