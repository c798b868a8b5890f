#pragma once

#include <vector>

#include "engine/audio/sound.h"
#include "engine/device/localization.h"
#include "engine/render/particle_emitter.h"
#include "engine/scene/component.h"
#include "games/framework/game_state.h"
#include "games/framework/pools/component_pool.h"
#include "games/tunnel/view/camera_shake.h"

namespace ZorvikVune::Games::Rivizaru {

class Boss;

// Marks each shot that its player catches with a burst and a sound.
class CatchSign final : public Engine::Component {
public:
    static void Describe(Engine::Schema<CatchSign>& schema);

private:
    void Events_BulletCollected();

    Engine::Ref<Engine::ParticleEmitter> _burst;
    Engine::SoundEvent _catchEvent;
};

// Lets the player follow the fight with the boss on its object. From the first shot that reaches it, the HUD's counter
// gives how much of the way to its last stage it has come; each later stage is announced with a line and a jolt of the
// camera. At game over the counter goes.
class CoreProgress final : public Engine::Component {
public:
    static void Describe(Engine::Schema<CoreProgress>& schema);

    // Of the way to the last stage, from 0 to 100.
    int Percent() const;

private:
    void EachFrame() override;
    void Events_GameOver();
    void Announce(size_t stage);

    Engine::Ref<GameState> _gameState;
    Engine::Ref<ComponentPool> _textRecycler;
    Engine::Ref<CameraShake> _shake;

    // A text key for each stage after the first; an empty one says nothing.
    std::vector<Engine::TextKey> _announcements;
    Engine::Vec3 _shakeRange{10};
    float _shakeDuration = 0.6f;

    float _damageShown = 0;
    size_t _stageShown = 0;
    bool _over = false;
};

}  // namespace ZorvikVune::Games::Rivizaru
