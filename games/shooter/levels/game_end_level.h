#pragma once

#include "games/shooter/levels/level_behavior.h"

namespace VozarIzudo {

// Parks the ship, rolls the closing text, brings in the home planet, lands the ship on it and ends the game.
class GameEndLevel final : public LevelBehavior {
public:
    static void Describe(Schema<GameEndLevel>& schema);

    void StartLevel() override;
    void EndLevel() override;
    bool UpdateLevel() override { return false; }

private:
    enum class Stage { ParkPlayer, RollText, ShowPlanet, LandPlayer };

    void OnReachedDestination();
    void OnEndScrollComplete();
    void OnHomeworldRevealed(Vec3 position);

    // Where the ship parks, in the viewport.
    Vec2 _shipDestination{0.5f};
    Stage _stage = Stage::ParkPlayer;
};

// The closing text, which rolls up through the view.
class DraskEndText final : public Pausable {
public:
    static void Describe(Schema<DraskEndText>& schema);

private:
    void WhenEnabled() override { ListenFor(Message::kRollEndGameText, {this, &DraskEndText::Roll}); }
    void WhenDisabled() override { UnlistenFor(Message::kRollEndGameText, {this, &DraskEndText::Roll}); }
    void EachPhysicsStep() override;
    void Roll();

    Ref<Object> _titleText;
    Ref<Object> _bodyText;
    // Shown as the text rolls, so that it fades out under the score rather than running through it.
    Ref<Object> _shade;
    float _scrollSpeed = 1;
    bool _scrolling = false;
};

// The planet that the ship comes home to. Its `motionCurve` has to end at 1.
class DraskHomePlanet final : public Pausable {
public:
    static void Describe(Schema<DraskHomePlanet>& schema);

private:
    void WhenEnabled() override;
    void WhenDisabled() override { UnlistenFor(Message::kRevealHomeworld, {this, &DraskHomePlanet::Reveal}); }
    void EachPhysicsStep() override;
    void Reveal();

    float _moveDuration = 1;
    float _destinationY = 1;
    Engine::Color _startColor;
    Engine::Color _endColor{0, 1, 0, 1};
    Engine::Curve _motionCurve;

    float _timer = 0;
    float _startY = 0;
    bool _moving = false;
};

}  // namespace VozarIzudo
