#pragma once

#include <optional>
#include <string>

#include "engine/render/camera.h"
#include "games/framework/pause.h"
#include "games/framework/pools/pool_entities.h"

namespace ZorvikVune::Games {

enum class PublishKind { Integer, String };

// Something that has a number or a text for a popup to show.
class ValuePublisher {
public:
    virtual ~ValuePublisher() = default;

    virtual PublishKind PublishType() const { return PublishKind::Integer; }
    virtual void SetPublishType(PublishKind /*type*/) {}

    // Where there is no text, the number is shown whatever the type.
    virtual std::optional<std::string> PublishString() const { return std::nullopt; }
    virtual int PublishInt() const { return 0; }
    virtual Engine::Vec3 Location() const = 0;
};

// A score or a word that drifts through the game's view: the TextRenderer and the animator of its own object, which has
// the state "FloatingCombatText". It is the first child of a SelfDespawningPoolEntity, its `rootObject`.
class FloatingCombatText final : public Pausable, public SpawnDelegate {
public:
    static void Describe(Engine::Schema<FloatingCombatText>& schema);

    // The popup of an entity of the pool, if need be of the oldest in play. Null without a pool, or with an empty one.
    static FloatingCombatText* SpawnFrom(ComponentPool* pool);

    Engine::Vec3 WorldPosition() const { return Root().Position(); }
    void SetWorldPosition(Engine::Vec3 position) { Root().SetPosition(position); }

    // Units a second.
    void SetDriftVelocity(Engine::Vec2 velocity);

    // Each starts the animation afresh.
    void ShowValue(int value);
    void ShowString(std::string text);

    // Also moves it to the publisher.
    void Show(const ValuePublisher& publisher);

    // From now on keeps it from sticking out at the sides, unless it drifts sideways.
    void AlignToView(Engine::Camera& camera);

    void OnSpawned() override;
    void OnDespawned() override;
    void OnPauseGame() override;
    void OnResumeGame() override;

private:
    void EachPhysicsStep() override;
    void ShowOwnValue();
    Engine::Object& Root() const { return _rootObject ? *_rootObject : Owner(); }
    Engine::Object& LayerObject() const { return Owner().Parent() ? *Owner().Parent() : Owner(); }
    void SetAnimatorSpeed(float speed);

    float _animSpeed = 1;
    float _driftVelocityX = 0;
    float _driftVelocityY = 0;
    Engine::Ref<Engine::Object> _rootObject;
    std::string _spawnLayerName = "Default";
    std::string _despawnLayerName = "Limbo";
    Engine::Ref<Engine::Camera> _camera;
};

}  // namespace ZorvikVune::Games
