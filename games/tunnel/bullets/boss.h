#pragma once

#include <optional>
#include <vector>

#include "engine/audio/sound.h"
#include "engine/scene/component.h"
#include "games/tunnel/motion/tunnel_object.h"

namespace ZorvikVune::Games::Rivizaru {

class Bullet;

// What a boss does, and to what music, once it has taken a certain amount of damage.
class Stage final : public Engine::Component {
public:
    static void Describe(Engine::Schema<Stage>& schema);

    float MinDamageForStage() const { return _minDamageForStage; }
    void Activate();
    void Deactivate() { Owner().SetActive(false); }

private:
    float _minDamageForStage = 0;
    std::optional<Engine::AudioClip> _backgroundMusic;
};

// Changes its colour every so often, and goes on to its next stage, one a hit at most, as its damage mounts.
class Boss final : public Engine::Component {
public:
    static void Describe(Engine::Schema<Boss>& schema);

    float Damage() const { return _damage; }
    void ReceiveDamage(const Bullet& bullet);

    // In order of their thresholds, once it has started.
    const std::vector<Engine::Ref<Stage>>& Stages() const { return _stages; }
    size_t StageIndex() const { return _stage; }
    // At its last stage, which is broken.
    bool IsBroken() const { return _stages.size() > 1 && _stage + 1 == _stages.size(); }

private:
    void FirstFrame() override;
    void ScheduleColorChange();

    std::vector<Engine::Ref<Stage>> _stages;
    float _damage = 0;
    size_t _stage = 0;
};

// Takes its bullet out of the tunnel once it is collected, and flies it to the boss.
class AnimateToBossOnCollect final : public TunnelBehaviour {
public:
    static void Describe(Engine::Schema<AnimateToBossOnCollect>& schema);

private:
    void EachFrame() override;
    void Events_BulletCollected();

    float _animTime = 1;
    Engine::Vec3 _startPosition;
    float _countdown = 0;
};

// Damages the boss when the bullet arrives.
class DamageBossAfterAnimating final : public Engine::Component {
public:
    static void Describe(Engine::Schema<DamageBossAfterAnimating>& schema);

private:
    void OnFinishedAnimatingToBoss(Engine::Object& arrived);
};

}  // namespace ZorvikVune::Games::Rivizaru
