#pragma once

#include "engine/audio/sound.h"
#include "engine/scene/component.h"
#include "games/framework/game_state.h"
#include "games/framework/hud/screen_tap_agent.h"

namespace ZorvikVune::Games::Rivizaru {

class QelGameResults;
class RivizaruAnimationManager;
class SpeedManager;

// The wave itself. Its object is named "Shockwave", and walls burst where its trigger touches them.
class ShockwaveBehavior final : public Engine::Component {
public:
    static void Describe(Engine::Schema<ShockwaveBehavior>& schema);

    void FireShockwave();

private:
    void EachFrame() override;

    // Units a frame.
    float _expandRate = 0;
    float _maxDistance = 0;
    Engine::SoundEvent _fireEvent = "PLAY_SHOOTER_HEAVY_LASER_1";
    bool _isAnimating = false;
};

// Stores the energy of stars, and spends it on a shockwave when the screen is tapped.
class ShockwaveManager final : public Engine::Component, public Ui::ScreenTapListener {
public:
    static void Describe(Engine::Schema<ShockwaveManager>& schema);

    float Energy() const { return _energy; }
    void AddEnergy(float value);

    // Only with a full store, on the move and not paused.
    void FireShockwave();

    void OnScreenTapped(Engine::Vec3 screenPosition, Engine::Vec3 worldPosition) override;

    // A wave can no longer be fired, so the craft, the HUD and the robot stop saying it can.
    void Events_GameOver();

private:
    void EachFrame() override;
    void WhenDestroyed() override;
    Ui::CollectibleMeter* Meter() const;
    void ShowEnergy() const;

    Engine::Ref<GameState> _gameState;
    Engine::Ref<ShockwaveBehavior> _shockwave;
    Engine::Ref<SpeedManager> _speedManager;
    Engine::Ref<RivizaruAnimationManager> _aniManager;
    Engine::Ref<QelGameResults> _results;
    Engine::SoundEvent _chargedEvent = "PLAY_SHOOTER_HEAVY_LASER_1";
    Engine::SoundEvent _fireEvent = "PLAY_SHOOTER_EXPL_MED_1";
    float _energy = 0;
    bool _gameOver = false;
};

}  // namespace ZorvikVune::Games::Rivizaru
