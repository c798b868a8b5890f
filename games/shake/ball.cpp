/*
 * Sends a ball off at kSpeed and turns what it touches into messages. The contact callbacks mostly
 * take notes: an arrow sets _wantedDirection and a magnet _magnetPosition, and the next
 * EachPhysicsStep acts on them, the magnet before the arrow. _idealVelocity is the way the object
 * is turned to, while _body holds the real motion. FirstFrame has to subscribe before kStartLevel
 * is sent, or the ball misses its call to report itself with kAddBall.
 */
#include "games/shake/ball.h"

#include <algorithm>

#include "engine/core/text.h"
#include "engine/render/renderer.h"
#include "games/shake/colors.h"
#include "games/shake/constants.h"
#include "games/shake/messages.h"

namespace shakedown {

namespace {

using Engine::Contains;

constexpr float kOutOfBoundsSeconds = 0.33f;
// A share of the way that is left: a step of 0.02 s covers 0.02 * 10 = 0.2 of it, so the ball
// slows as it nears the magnet.
constexpr float kMagnetPullPerSecond = 10;
// Compared with a squared length, which spares a root: the ball is caught within about 0.03 units.
constexpr float kCaughtSquaredDistance = 0.001f;

}  // namespace

REGISTER_COMPONENT(ShakeDownBasicBall);

void ShakeDownBasicBall::Describe(Engine::Schema<ShakeDownBasicBall>& schema) {
    schema.Base<Freezable>().Field("ignoreMagnets", &ShakeDownBasicBall::_ignoreMagnets);
}

void ShakeDownBasicBall::WhenCreated() {
    _body = Owner().Require<Engine::Body2D>();
    _body->SetVelocity({});
}

void ShakeDownBasicBall::FirstFrame() {
    ListenFor(Message::kStartLevel, {this, &ShakeDownBasicBall::OnStartLevel});
    ListenFor(Message::kEndGame, {this, &ShakeDownBasicBall::Hide});
    Owner().Require<Engine::Renderer>().SetRenderQueue(ShakeDownConstants::kRenderLastQueue);
}

void ShakeDownBasicBall::OnStartLevel() {
    Broadcast(Message::kAddBall, Owner());
}

void ShakeDownBasicBall::OnPauseGame() {
    _pauseVelocity = _body->Velocity();
    _body->SetVelocity({});
}

void ShakeDownBasicBall::OnResumeGame() {
    _body->SetVelocity(_pauseVelocity);
}

void ShakeDownBasicBall::ChangeColor(Engine::Color color) {
    Owner().Require<Engine::Renderer>().SetColor(color);
    Broadcast(Message::kIgnoreColor, ColorChangeInfo{color, Owner()});
}

void ShakeDownBasicBall::SendTowards(Engine::Vec2 direction) {
    _started = true;
    // The parameter is a copy, so EachPhysicsStep may pass in the very value that is cleared here.
    _wantedDirection.reset();
    _idealVelocity = Engine::Normalized(direction) * kSpeed;
    _body->SetVelocity(_idealVelocity);
}

void ShakeDownBasicBall::EachPhysicsStep() {
    if (!_started || IsFrozen()) {
        return;
    }
    WatchBounds();
    // A new direction waits for as long as the magnet pulls.
    if (_magnetPosition) {
        MoveToMagnet();
        return;
    }
    if (_wantedDirection) {
        SendTowards(*_wantedDirection);
    }
    AlignToVelocity();
}

void ShakeDownBasicBall::WatchBounds() {
    _secondsUnseen = Owner().Require<Engine::Renderer>().IsVisible() ? 0 : _secondsUnseen + Engine::Time::Delta();
    if (_secondsUnseen > kOutOfBoundsSeconds) {
        Broadcast(Message::kBallOutOfBounds, Owner());
    }
}

void ShakeDownBasicBall::MoveToMagnet() {
    // With no way of its own the caught ball lies still, and AlignToVelocity leaves the rotation
    // taken from the magnet alone.
    _idealVelocity = {};
    _body->SetVelocity({});
    const Engine::Vec2 way = *_magnetPosition - Owner().Position2D();
    if (glm::dot(way, way) > kCaughtSquaredDistance) {
        Owner().SetPosition2D(Owner().Position2D() + way * (Engine::Time::Delta() * kMagnetPullPerSecond));
    } else {
        FinalizeMagnetReposition();
    }
}

void ShakeDownBasicBall::FinalizeMagnetReposition() {
    if (_realignment) {
        Owner().SetRotation(*_realignment);
    }
    Owner().SetPosition2D(*_magnetPosition);
    _realignment.reset();
    _magnetPosition.reset();
}

// Always clockwise, so it can take several steps to settle.
void ShakeDownBasicBall::AlignToVelocity() {
    if (_idealVelocity != Engine::Vec2(0)) {
        Owner().SetAngle(Owner().Angle() - Engine::Angle(_idealVelocity, Engine::Vec2(Owner().Up())));
    }
}

// Also false when the colours do not fit. A goal asks for a match, while coins and zaps need only
// interact, so a white ball passes over a black zap.
bool ShakeDownBasicBall::Touch(Engine::Object& other, std::string_view tag) {
    const bool interacts = ColorsInteract(ColorOf(other), GetColor());
    if (tag == "coin" && interacts) {
        Broadcast(Message::kCoinCollected, other);
    } else if (Contains(tag, "zap") && interacts) {
        Broadcast(Message::kBallHitZap, Owner());
    } else if (Contains(tag, "goal") && ColorsMatch(GetColor(), ColorOf(other))) {
        Broadcast(Message::kBallHitGoal, Owner());
        Broadcast(Message::kShowGoalHit, other);
    } else {
        return false;
    }
    return true;
}

void ShakeDownBasicBall::WhenTriggerEntered(Engine::Collider2D& other) {
    Engine::Object& object = other.Owner();
    const std::string tag = Engine::ToLower(object.Tag());
    if (Touch(object, tag)) {
        return;
    }
    const bool interacts = ColorsInteract(ColorOf(object), GetColor());
    if (tag == "arrow" && interacts) {
        AlignToArrow(object);
        Broadcast(Message::kBallHitArrow, object);
    } else if (Contains(tag, "ink")) {
        // Ink without "black" in its tag makes the ball white, whatever else it is called.
        ChangeColor(Contains(tag, "black") ? kGunmetal : Engine::kWhite);
        Broadcast(Message::kBallHitInk);
    } else if (Contains(tag, "magnet") && interacts) {
        EnterMagnet(object);
    }
}

void ShakeDownBasicBall::WhenTriggerStays(Engine::Collider2D& other) {
    // Asked again while the contact lasts, so a ball that changes colour on top of a goal can
    // still score.
    Touch(other.Owner(), Engine::ToLower(other.Owner().Tag()));
}

void ShakeDownBasicBall::WhenTriggerExited(Engine::Collider2D& other) {
    std::erase(_ignoreMagnets, other.Owner().Get<ShakeDownMagnet>());
}

void ShakeDownBasicBall::AlignToArrow(const Engine::Object& arrow) {
    const Engine::Vec2 across(arrow.Up());
    const Engine::Vec2 position = Owner().Position2D();
    // Moves the ball sideways onto the arrow's line and keeps its progress along it: with an arrow
    // at (3, 2) whose up is (0, 1), a ball at (2.8, 1.9) goes to (2.8, 2).
    Owner().SetPosition2D(position + across * glm::dot(arrow.Position2D() - position, across));
    // The turn itself waits for the next physics step. A tagged object without a ShakeDownArrow
    // only centres the ball.
    if (arrow.Get<ShakeDownArrow>()) {
        _wantedDirection = Engine::Vec2(arrow.Right());
    }
}

void ShakeDownBasicBall::EnterMagnet(const Engine::Object& object) {
    const auto* magnet = object.Get<ShakeDownMagnet>();
    // An object without a ShakeDownMagnet still catches the ball, but can neither be ignored nor
    // turn it.
    if (magnet && std::find(_ignoreMagnets.begin(), _ignoreMagnets.end(), magnet) != _ignoreMagnets.end()) {
        return;
    }
    if (magnet && magnet->RealignBall()) {
        _realignment = object.Rotation();
    }
    _magnetPosition = object.Position2D();
}

void ShakeDownBasicBall::WhenCollisionEntered(const Engine::Collision2D& collision) {
    Engine::Object& other = collision.other.Owner();
    const std::string tag = Engine::ToLower(other.Tag());
    const bool isWall = Contains(tag, "wall");
    if (isWall || Contains(tag, "turnstyle")) {
        if (!isWall) {
            Broadcast(Message::kTurnstyleCollision, TurnstyleHit{other, collision.point, collision.normal});
        }
        Broadcast(Message::kBallBounced);
        Broadcast(Message::kShowWallImpact, collision.point);
    } else if (Contains(tag, "ball")) {
        // The bump has changed the ball's way, so the physics result becomes the one
        // AlignToVelocity turns to.
        _idealVelocity = _body->Velocity();
    }
}

}  // namespace shakedown
