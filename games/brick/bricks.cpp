/*
 * Places, colours and filters the bricks of the ring and of the shield inside it. A brick is put
 * away by Reset, then placed and made active by its user, and the manager tells those in play by
 * their active state. Whether the ball meets a brick is set per pair of colliders, by colour
 * through FilterCollisions or by visibility through SetShown. BrickShield is driven by messages
 * and asks for a score bonus when it goes up.
 */
#include "games/brick/bricks.h"

#include "engine/core/random.h"
#include "games/brick/messages.h"

namespace ZorvikVune::OrbitLap {
namespace {

const Engine::Vec3 kBrickScale{0.33f, 0.33f, 1};
const Engine::Vec2 kBrickSize{9, 0.9f};

}  // namespace

REGISTER_COMPONENT(Brick);
REGISTER_COMPONENT(BrickManager);
REGISTER_COMPONENT(BrickShield);

void Brick::Describe(Engine::Schema<Brick>& schema) {
    schema.Field("indestructible", &Brick::_indestructible);
}

// Colour and size are kept. Reposition builds on the position and angle set here.
void Brick::Reset() {
    Owner().SetActive(false);
    Owner().SetPosition({0, 0, 0});
    Owner().SetAngle(0);
    Owner().SetLocalScale(kBrickScale);
}

// Works from where the brick is now, so it needs a Reset first, or the moves add up. From the
// middle, radius 2.8 and angle 180 lead to (0, -2.8) and then to (0, 2.8).
void Brick::Reposition(float radius, float angle) {
    Owner().SetPosition2D(Engine::Rotated(Owner().Position2D() - Engine::Vec2(0, radius), angle));
    Owner().SetAngle(Owner().Angle() + angle);
}

void Brick::Resize(float widthFactor) {
    // Starts from the constant and not the present size, so repeated calls do not add up: a factor
    // of 1.5 gives 13.5 by 0.9.
    const Engine::Vec2 size(kBrickSize.x * widthFactor, kBrickSize.y);
    Shape().SetSize(size);
    Capsule().SetSize(size);
}

void Brick::FilterCollisions(Engine::Color collisionColor, Engine::Collider2D& other) {
    Capsule().SetIgnored(other, GetColor() != collisionColor);
}

void Brick::SetShown(bool shown, Engine::Collider2D* interactor) {
    // The object itself stays active, so ActiveBricks still finds a hidden piece and ShowPieces
    // can bring it back.
    Shape().SetEnabled(shown);
    if (interactor) {
        Capsule().SetIgnored(*interactor, !shown);
    }
}

void BrickManager::WhenCreated() {
    const auto bricks = Owner().GetAllInChildren<Brick>(Engine::Inactive::Include);
    _bricks.assign(bricks.begin(), bricks.end());
    ResetBricks();
}

BrickManager::BrickList BrickManager::ActiveBricks() const {
    // Filters a copy, so the full list keeps its bricks and their order.
    BrickList active = _bricks;
    std::erase_if(active, [](const auto& brick) { return !brick->IsActiveAndEnabled(); });
    return active;
}

Engine::Color BrickManager::GetRandomBrickColor(Engine::Color currentColor) const {
    const BrickList active = ActiveBricks();
    return active.empty() ? currentColor : Engine::Random::Pick(active)->GetColor();
}

void BrickManager::ResetBricks() {
    for (const auto& brick : _bricks) {
        brick->Reset();
    }
}

void BrickManager::FilterCollisions(Engine::Color collisionColor, Engine::Collider2D& other) {
    for (const auto& brick : _bricks) {
        brick->FilterCollisions(collisionColor, other);
    }
}

void BrickManager::SpinColors() {
    const BrickList active = ActiveBricks();
    // Swapping neighbours carries the first colour to the end: A, B, C becomes B, A, C and then B,
    // C, A. The caller has to refresh the collisions afterwards.
    for (size_t i = 1; i < active.size(); ++i) {
        const Engine::Color passedOn = active[i - 1]->GetColor();
        active[i - 1]->SetColor(active[i]->GetColor());
        active[i]->SetColor(passedOn);
    }
}

void BrickShield::Describe(Engine::Schema<BrickShield>& schema) {
    schema.Field("brickManager", &BrickShield::_brickManager)
        .Field("radius", &BrickShield::_radius)
        .Field("shieldPieces", &BrickShield::_shieldPieces);
}

void BrickShield::FirstFrame() {
    ListenFor(Message::kReset, {this, &BrickShield::OnBrickShieldOff});
    ListenFor(Message::kBallChangedColor, {this, &BrickShield::OnBallChangedColor});
    ListenFor(Message::kBrickShieldOn, {this, &BrickShield::OnBrickShieldOn});
    ListenFor(Message::kBrickShieldOff, {this, &BrickShield::OnBrickShieldOff});

    // With too few bricks no piece is placed, though the listeners stay.
    if (std::ssize(_brickManager->Bricks()) < _shieldPieces) {
        return;
    }
    for (int i = 0; i < _shieldPieces; ++i) {
        Brick& piece = *_brickManager->Bricks()[i];
        // Multiplying before dividing keeps the rounding below one degree: 3 pieces stand at 0,
        // 120 and 240.
        const int wholeDegrees = i * 360 / _shieldPieces;
        piece.Reset();
        piece.Reposition(_radius, static_cast<float>(wholeDegrees));
        piece.Owner().SetActive(true);
    }
}

void BrickShield::OnBrickShieldOn(Engine::Object* ball) {
    ShowPieces(true, ball);
    // A shield that is already up asks for no second bonus, as its end stops only one.
    if (!std::exchange(_active, true)) {
        Broadcast(Message::kStartScoreBonus);
    }
}

void BrickShield::OnBrickShieldOff(Engine::Object* ball) {
    ShowPieces(false, ball);
    _active = false;
}

void BrickShield::OnBallChangedColor(Engine::Color color) {
    for (const auto& piece : _brickManager->Bricks()) {
        piece->SetColor(color);
    }
}

void BrickShield::ShowPieces(bool shown, Engine::Object* ball) {
    for (const auto& piece : _brickManager->ActiveBricks()) {
        // Without a ball only the drawing changes, and the collisions stay as they were.
        piece->SetShown(shown, ball ? ball->Get<Engine::Collider2D>() : nullptr);
    }
}

}  // namespace ZorvikVune::OrbitLap
