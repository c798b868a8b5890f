#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"

namespace ZorvikVune::Games {

class ComponentPool;

// The side of a component that a pool talks to. An override of OnCreated calls this one.
class PoolEntity {
public:
    virtual ~PoolEntity() = default;

    // Once, after the copy is made. The pool is null for a part that is carried by another entity.
    virtual void OnCreated(ComponentPool* parent);

    // Before the object is activated. `wasInPlay` if it was taken from play because the pool had run out.
    virtual void OnSpawned(bool /*wasInPlay*/) {}
    virtual void OnDespawned() {}

    // Whether the object is inactive while it is stored.
    virtual bool DisableOnDespawn() const { return true; }

    ComponentPool* Parent() const;
    Engine::Object& GetObject() const;

    // Does nothing without a pool.
    void ReturnToPool();

private:
    Engine::Ref<ComponentPool> _parent;
};

// Called for each entity that is still there when its pool is destroyed.
using FnFreePoolEntity = std::function<void(PoolEntity&, bool stored)>;

// A fixed number of copies of one template, made up front and handed out again and again.
class ComponentPool final : public Engine::Component {
public:
    static constexpr int kDefaultPoolSize = 50;

    static void Describe(Engine::Schema<ComponentPool>& schema);

    // Makes the copies; only the first call counts. With `initOnAwake` the pool calls it once the HUD is there.
    void Initialize(FnFreePoolEntity freeFn = {});

    // With none stored it gives null, or, if it must succeed, the entity that has been in play longest.
    PoolEntity* Spawn(bool mustSucceed);

    // The same, giving a component of the entity's object.
    template <class T>
    T* Spawn(bool mustSucceed) {
        PoolEntity* entity = Spawn(mustSucceed);
        return entity ? entity->GetObject().Get<T>() : nullptr;
    }

    // Insists on an entity, and puts it at a place in the world.
    PoolEntity* SpawnAt(Engine::Vec3 position);
    PoolEntity* SpawnAt(Engine::Vec3 position, Engine::Quat rotation);

    // Twice is harmless.
    void Despawn(PoolEntity& entity);
    bool CanSpawn() const { return !_stored.empty(); }

    // Those handed out and not yet back, the newest last. An entity may have gone with its object.
    const std::vector<Engine::Ref<PoolEntity>>& InPlay() const { return _inPlay; }

    // Where the copies hang; the pool's own object unless another is set before they are made.
    Engine::Object* SpawnParent() const { return _spawnParent.Get(); }
    void SetSpawnParent(Engine::Object* parent) { _spawnParent = parent; }
    Engine::Object* SpawnSource() const { return _poolPrefab.Get(); }

private:
    using Entities = std::vector<Engine::Ref<PoolEntity>>;

    void WhenCreated() override;
    void WhenDestroyed() override;
    PoolEntity& MakeCopy();
    void ReportUnderflow() const;

    Engine::Ref<Engine::Object> _spawnParent;
    int _size = kDefaultPoolSize;
    Engine::Ref<Engine::Object> _poolPrefab;
    bool _initOnAwake = true;

    // Puts the copies at their parent's origin and not at the world's, as those on a canvas need.
    bool _twoStepParenting = false;

    FnFreePoolEntity _freeFn;
    bool _initialized = false;

    // In both, the last is the newest.
    Entities _stored;
    Entities _inPlay;
};

// Finds pools by the names of their objects, without regard to case.
class PoolAssociator final : public Engine::Component {
public:
    static void Describe(Engine::Schema<PoolAssociator>& schema);

    ComponentPool* GetNamedPool(std::string_view poolName) const;

private:
    std::vector<Engine::Ref<ComponentPool>> _poolList;
};

}  // namespace ZorvikVune::Games
