#pragma once

#include "games/tunnel/motion/tunnel_object.h"

namespace ZorvikVune::Games::Rivizaru {

class RivizaruAnimationManager;
class ScoreManager;
class TunnelStar;

// The hovercraft's own state. Its health only falls: it is the clock that ends a game.
class Player final : public TunnelBehaviour {
public:
    static void Describe(Engine::Schema<Player>& schema);

    void OnStartGame();

    float Health() const { return _health; }
    void ReceiveDamage(float damage);

    // From bullets; the game's score is the ScoreManager's.
    float Score() const { return _score; }
    void ReceivePoints(float points) { _score += points; }

    // Of the bullets on and below a touched object, those of the player's colour give points and the others hurt. Both
    // sides are told if there are any.
    float BaseDamageFromCollision(Engine::Object& touched);
    float BaseScoreFromCollision(Engine::Object& touched);

    // Pays for taking all the stars of a pattern with none of another in between.
    void CheckForStarCombo(const TunnelStar& star);

    // Set on passing a checkpoint, until the level clock has seen it.
    bool LevelEnd() const { return _levelEnd; }
    void SetLevelEnd(bool levelEnd) { _levelEnd = levelEnd; }

private:
    void FirstFrame() override { _health = _startingHealth; }
    void EachFrame() override;
    void EachPhysicsStep() override;
    float MeetBullets(Engine::Object& touched, bool ofOwnColor);

    float _startingHealth = 0;
    float _invulnerableTime = 1;
    int _comboWorth = 50;
    Engine::Ref<ScoreManager> _scoreManager;
    Engine::Ref<RivizaruAnimationManager> _aniManager;
    Engine::Ref<Engine::Object> _hoverCraft;

    float _health = 0;
    float _invulnerableCountdown = 0;
    float _score = 0;
    int _starCombo = 0;
    int _currentComboId = 0;
    float _revealTimer = 0;
    bool _levelEnd = false;
};

}  // namespace ZorvikVune::Games::Rivizaru
