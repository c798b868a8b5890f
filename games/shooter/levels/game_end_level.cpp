/*
 * Plays the ending as a relay of broadcasts among three components. StartLevel() sends the ship to
 * its parking point; its arrival rolls the text, the text's exit reveals the planet, and the
 * planet's arrival hands back its position as the landing point. The ship's second arrival ends
 * the game. The text and the planet know the level only through messages.
 */
#include "games/shooter/levels/game_end_level.h"

#include "engine/render/renderer.h"
#include "games/framework/game_state.h"
#include "games/shooter/motion.h"

namespace VozarIzudo {
namespace {

// A factor on the autopilot's speed.
constexpr float kLandingSpeed = 0.5f;
// Arrival is judged by height, not by time, so a curve that nears 1 early ends the move early:
// going from 5 to 1, progress 0.998 gives 1.008, which counts.
constexpr float kArrivedWithinUnits = 0.01f;

}  // namespace

REGISTER_COMPONENT(GameEndLevel);
REGISTER_COMPONENT(DraskEndText);
REGISTER_COMPONENT(DraskHomePlanet);

void GameEndLevel::Describe(Schema<GameEndLevel>& schema) {
    schema.Base<LevelBehavior>().Field("shipDestination", &GameEndLevel::_shipDestination);
}

void GameEndLevel::StartLevel() {
    LevelBehavior::StartLevel();
    // Listening comes before the broadcasts, so a reply sent from within one is not lost.
    ListenFor(Message::kReachedDestination, {this, &GameEndLevel::OnReachedDestination});
    ListenFor(Message::kEndScrollComplete, {this, &GameEndLevel::OnEndScrollComplete});
    ListenFor(Message::kHomeworldRevealed, {this, &GameEndLevel::OnHomeworldRevealed});
    Broadcast(Message::kSetDestination, _shipDestination);
    ZorvikVune::GameState::PostMusicEvent(kMainMusic);
}

void GameEndLevel::EndLevel() {
    UnlistenFor(Message::kReachedDestination, {this, &GameEndLevel::OnReachedDestination});
    UnlistenFor(Message::kEndScrollComplete, {this, &GameEndLevel::OnEndScrollComplete});
    UnlistenFor(Message::kHomeworldRevealed, {this, &GameEndLevel::OnHomeworldRevealed});
    LevelBehavior::EndLevel();
}

// Both flights report with the same message, so the stage decides what it means. An arrival during
// RollText or ShowPlanet is ignored.
void GameEndLevel::OnReachedDestination() {
    if (_stage == Stage::ParkPlayer) {
        _stage = Stage::RollText;
        Broadcast(Message::kHoldPosition);
        Broadcast(Message::kRollEndGameText);
    } else if (_stage == Stage::LandPlayer) {
        Broadcast(Message::kHoldPosition);
        Broadcast(Message::kEndGame);
    }
}

void GameEndLevel::OnEndScrollComplete() {
    _stage = Stage::ShowPlanet;
    Broadcast(Message::kRevealHomeworld);
}

void GameEndLevel::OnHomeworldRevealed(Vec3 position) {
    _stage = Stage::LandPlayer;
    // Destinations are viewport points, while the planet reports a world position.
    Broadcast(Message::kSetDestination, WorldToViewport(position));
    Broadcast(Message::kScaleDownOnMove, kLandingSpeed);
}

void DraskEndText::Describe(Schema<DraskEndText>& schema) {
    schema.Base<Pausable>()
        .Field("titleText", &DraskEndText::_titleText)
        .Field("bodyText", &DraskEndText::_bodyText)
        .Field("shade", &DraskEndText::_shade)
        .Field("scrollSpeed", &DraskEndText::_scrollSpeed);
}

void DraskEndText::EachPhysicsStep() {
    if (!_scrolling) {
        return;
    }
    Move(Owner(), {0, _scrollSpeed * Engine::Time::Delta()});
    // The roll ends once the body's lower edge passes ViewReach(). With a height of 10 and a reach
    // of 5, a centre at 9 puts the edge at 4 and rolling goes on; past 10 it ends. Without a
    // renderer it ends on the first step.
    const auto* body = _bodyText->Get<Engine::Renderer>();
    if (!body || _bodyText->Position().y - body->Bounds().Size().y / 2 > ViewReach()) {
        Broadcast(Message::kEndScrollComplete);
        _scrolling = false;
        Owner().SetActive(false);
    }
}

void DraskEndText::Roll() {
    for (Object* object : {&*_titleText, &*_bodyText, &Owner()}) {
        object->SetActive(true);
        SetLayer(*object, "Default");
    }
    if (_shade) {
        _shade->SetActive(true);
    }
    _scrolling = true;
}

void DraskHomePlanet::Describe(Schema<DraskHomePlanet>& schema) {
    schema.Base<Pausable>()
        .Field("moveDuration", &DraskHomePlanet::_moveDuration)
        .Field("destinationY", &DraskHomePlanet::_destinationY)
        .Field("startColor", &DraskHomePlanet::_startColor)
        .Field("endColor", &DraskHomePlanet::_endColor)
        .Field("motionCurve", &DraskHomePlanet::_motionCurve);
}

void DraskHomePlanet::WhenEnabled() {
    ListenFor(Message::kRevealHomeworld, {this, &DraskHomePlanet::Reveal});
    _moving = false;
    // Only the renderer is switched off, so the component stays enabled to hear the reveal.
    Owner().Require<Engine::Renderer>().SetEnabled(false);
}

void DraskHomePlanet::EachPhysicsStep() {
    if (!_moving) {
        return;
    }
    // The clamp keeps the curve's input from passing 1. The blends below are unclamped, so a curve
    // that rises above 1 can carry the planet past its destination.
    _timer = std::min(_timer + Engine::Time::Delta(), _moveDuration);
    const float progress = _motionCurve.Evaluate(_timer / _moveDuration);
    const float y = Engine::LerpUnclamped(_startY, _destinationY, progress);
    Owner().SetPosition2D({Owner().Position().x, y});
    Owner().Require<Engine::Renderer>().SetColor(Engine::LerpUnclamped(_startColor, _endColor, progress).WithAlpha(1));
    if (std::abs(y - _destinationY) < kArrivedWithinUnits) {
        _moving = false;
        Broadcast(Message::kHomeworldRevealed, Owner().Position());
    }
}

void DraskHomePlanet::Reveal() {
    _moving = true;
    _startY = Owner().Position().y;
    Owner().Require<Engine::Renderer>().SetEnabled(true);
}

}  // namespace VozarIzudo
