#pragma once

#include <vector>

#include "engine/audio/sound.h"
#include "games/framework/pools/component_pool.h"

namespace shakedown {

// The puzzle's sounds and sparks. Most follow straight from the message bus.
class ShakeDownEffects final : public Engine::Component {
public:
    static void Describe(Engine::Schema<ShakeDownEffects>& schema);

    // These two the manager asks for: not every bounce counts, and the clock can end a level too.
    void PlayBounce() { PlayOneOf(_bounceSounds); }
    void ShowZap(Engine::Vec3 position);

    void SetParticlesPaused(bool paused);

private:
    using Pool = Engine::Ref<ZorvikVune::Games::ComponentPool>;

    void WhenCreated() override;

    template <Engine::SoundEvent ShakeDownEffects::*Sound>
    void Play();

    // The last of several is a spare, and is never drawn.
    void PlayOneOf(const std::vector<Engine::SoundEvent>& sounds);
    void OnBallHitInk();
    void OnBallHitArrow();
    void OnBallHitTurnstyle() { PlayOneOf(_turnstyleSounds); }
    void OnCoinCollected(const Engine::Object& coin);
    void OnShowGoalHit(const Engine::Object& goal);
    void OnShowWallImpact(Engine::Vec2 point);

    Pool _particlePoolWallImpact;
    Pool _particlePoolGoalImpact;
    Pool _particlePoolStarImpact;
    std::vector<Engine::SoundEvent> _bounceSounds;
    std::vector<Engine::SoundEvent> _turnstyleSounds;
    Engine::SoundEvent _soundHitGoal;
    Engine::SoundEvent _soundHitZap;
    Engine::SoundEvent _soundHitPaint;
    Engine::SoundEvent _soundHitArrow;
    Engine::SoundEvent _soundCollectStar;
    Engine::SoundEvent _soundLaunch;
    Engine::SoundEvent _soundColorSwap;
    Engine::SoundEvent _soundOutOfBounds;
};

}  // namespace shakedown
