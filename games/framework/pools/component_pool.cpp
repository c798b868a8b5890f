/*
 * Keeps a set of ready-made copies moving between two lists, those stored and those in play.
 * Initialize fills the store, Spawn moves a copy into play, and Despawn puts it back. The entity
 * hears of these moves through OnCreated, OnSpawned and OnDespawned, and can send itself back
 * through the parent it was given. A second component looks pools up by name.
 */
#include "games/framework/pools/component_pool.h"

#include "engine/core/text.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"
#include "games/framework/hud_connection.h"

namespace ZorvikVune::Games {
namespace {

// An entity that declines DisableOnDespawn keeps its renderer and its activity as they are, so any
// hiding is its own affair.
void SetShown(PoolEntity& entity, bool shown) {
    if (!entity.DisableOnDespawn()) {
        return;
    }
    Engine::Object& object = entity.GetObject();
    if (auto* renderer = object.Get<Engine::Renderer>()) {
        renderer->SetEnabled(shown);
    }
    object.SetActive(shown);
}

}  // namespace

REGISTER_COMPONENT(ComponentPool);
REGISTER_COMPONENT(PoolAssociator);

void PoolEntity::OnCreated(ComponentPool* parent) {
    _parent = parent;
}

ComponentPool* PoolEntity::Parent() const {
    return _parent.Get();
}

// The cast goes sideways from the interface to the component, so a class that implements
// PoolEntity must also derive from Engine::Component; otherwise this reference cast throws
// std::bad_cast.
Engine::Object& PoolEntity::GetObject() const {
    return dynamic_cast<const Engine::Component&>(*this).Owner();
}

void PoolEntity::ReturnToPool() {
    if (_parent) {
        _parent->Despawn(*this);
    }
}

void ComponentPool::Describe(Engine::Schema<ComponentPool>& schema) {
    schema.Field("poolPrefab", &ComponentPool::_poolPrefab)
        .Field("size", &ComponentPool::_size)
        .Field("spawnParent", &ComponentPool::_spawnParent)
        .Field("initOnAwake", &ComponentPool::_initOnAwake)
        .Field("twoStepParenting", &ComponentPool::_twoStepParenting);
}

void ComponentPool::Initialize(FnFreePoolEntity freeFn) {
    if (std::exchange(_initialized, true)) {
        return;
    }
    _freeFn = std::move(freeFn);
    if (!_spawnParent) {
        _spawnParent = Owner();
    }
    for (int i = 0; i < _size; ++i) {
        PoolEntity& entity = MakeCopy();
        SetShown(entity, false);
        _stored.emplace_back(entity);
        entity.OnCreated(this);
    }
}

PoolEntity* ComponentPool::Spawn(bool mustSucceed) {
    const bool recycled = _stored.empty();
    if (recycled && (!mustSucceed || _inPlay.empty())) {
        return nullptr;
    }
    // The store is a stack and play is a queue: with A, B and C stored, three calls give C, B and
    // A, and a fourth that must succeed takes C again and leaves B, A, C in play.
    const Engine::Ref<PoolEntity> entity = recycled ? _inPlay.front() : _stored.back();
    if (recycled) {
        _inPlay.erase(_inPlay.begin());
    } else {
        _stored.pop_back();
    }
    if (!entity) {
        // Each retry has already dropped the dead reference, so the lists shrink and the recursion
        // ends.
        return Spawn(mustSucceed);  // It hung in another scene, which has gone.
    }
    if (recycled) {
        ReportUnderflow();
        // A recycled entity is told of its end in play before its new start, so an override can
        // clean up as usual.
        entity->OnDespawned();
        entity->GetObject().SkipInterpolation();
    }
    _inPlay.push_back(entity);
    entity->OnSpawned(recycled);
    SetShown(*entity, true);
    return entity.Get();
}

PoolEntity* ComponentPool::SpawnAt(Engine::Vec3 position) {
    PoolEntity* entity = Spawn(true);
    if (entity) {
        // OnSpawned has already run by now, so an override of it still sees the former position.
        entity->GetObject().SetPosition(position);
    }
    return entity;
}

PoolEntity* ComponentPool::SpawnAt(Engine::Vec3 position, Engine::Quat rotation) {
    PoolEntity* entity = SpawnAt(position);
    if (entity) {
        entity->GetObject().SetRotation(rotation);
    }
    return entity;
}

void ComponentPool::Despawn(PoolEntity& entity) {
    const bool wasInPlay = std::erase(_inPlay, &entity) > 0;
    if (!wasInPlay && std::find(_stored.begin(), _stored.end(), &entity) != _stored.end()) {
        return;
    }
    entity.OnDespawned();
    SetShown(entity, false);
    _stored.emplace_back(entity);
}

void ComponentPool::WhenCreated() {
    if (auto* connection = HudConnection::Instance(); connection && _initOnAwake) {
        connection->CurrentGameManagerUpdated.Subscribe(this, [this] { Initialize(); });
    }
}

void ComponentPool::WhenDestroyed() {
    const auto release = [this](const Entities& entities, bool stored) {
        for (const auto& entity : entities) {
            if (entity && _freeFn) {
                _freeFn(*entity, stored);
            }
        }
    };
    // Those in play go first, the newest ahead. The loop runs over a copy, so a free function may
    // change _inPlay meanwhile.
    release(Entities(_inPlay.rbegin(), _inPlay.rend()), false);
    release(std::exchange(_stored, {}), true);
    _inPlay.clear();
}

PoolEntity& ComponentPool::MakeCopy() {
    const auto place = [this](Engine::Object& copy) {
        if (_twoStepParenting) {
            copy.SetLocalPosition({});
            copy.SetLocalAngle(0);
        } else {
            copy.SetPosition({});
            copy.SetAngle(0);
        }
    };
    return Engine::Instantiate(*_poolPrefab, _spawnParent.Get(), place).Require<PoolEntity>();
}

void ComponentPool::ReportUnderflow() const {
    const std::string name = Engine::ToLower(Owner().Name());
    if (Engine::Contains(name, "powerup") && !Engine::Contains(name, "text")) {
        Engine::Log::Info(">>> POWER-UP POOL UNDERFLOW");
    }
}

void PoolAssociator::Describe(Engine::Schema<PoolAssociator>& schema) {
    schema.Field("poolList", &PoolAssociator::_poolList);
}

ComponentPool* PoolAssociator::GetNamedPool(std::string_view poolName) const {
    for (const auto& pool : _poolList) {
        // An empty name finds nothing, and of several pools with the same name the first in the
        // list is given.
        if (pool && !poolName.empty() && Engine::EqualsIgnoringCase(pool->Owner().Name(), poolName)) {
            return pool.Get();
        }
    }
    return nullptr;
}

}  // namespace ZorvikVune::Games
