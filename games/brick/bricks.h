#pragma once

#include <vector>

#include "engine/physics/collider_2d.h"
#include "engine/render/shape_renderer.h"

namespace ZorvikVune::OrbitLap {

// One side of the ring or of the shield: a capsule that is drawn and one that is hit.
class Brick final : public Engine::Component {
public:
    static void Describe(Engine::Schema<Brick>& schema);

    // Puts it away: inactive, upright and in the middle.
    void Reset();

    // From the middle to that far below it, and then round it by that many degrees.
    void Reposition(float radius, float angle);
    void Resize(float widthFactor);

    // In its own units.
    float Size() const { return Shape().Size().x; }
    float Height() const { return Shape().Size().y; }
    Engine::Color GetColor() const { return Shape().GetColor(); }
    void SetColor(Engine::Color color) { Shape().SetColor(color); }
    bool IsIndestructible() const { return _indestructible; }
    bool IsShown() const { return Owner().IsActive() && Shape().IsEnabled(); }

    // Lets the other collider through unless the brick has that colour.
    void FilterCollisions(Engine::Color collisionColor, Engine::Collider2D& other);

    // Seen and solid, or neither. The interactor may be null.
    void SetShown(bool shown, Engine::Collider2D* interactor);

private:
    Engine::ShapeRenderer& Shape() const { return Owner().Require<Engine::ShapeRenderer>(); }
    Engine::CapsuleCollider2D& Capsule() const { return Owner().Require<Engine::CapsuleCollider2D>(); }

    bool _indestructible = false;
};

// The bricks below its object. Those that are active are the ones in play.
class BrickManager final : public Engine::Component {
public:
    using BrickList = std::vector<Engine::Ref<Brick>>;

    const BrickList& Bricks() const { return _bricks; }
    BrickList ActiveBricks() const;

    // That of any brick in play, or the given one if there is none.
    Engine::Color GetRandomBrickColor(Engine::Color currentColor) const;
    void ResetBricks();
    void FilterCollisions(Engine::Color collisionColor, Engine::Collider2D& other);

    // Each brick in play takes the colour of the next.
    void SpinColors();

private:
    void WhenCreated() override;

    BrickList _bricks;
};

// A few indestructible bricks inside the ring, always of the ball's colour, that pay a bonus while they are up.
class BrickShield final : public Engine::Component {
public:
    static void Describe(Engine::Schema<BrickShield>& schema);

private:
    void FirstFrame() override;
    void OnBrickShieldOn(Engine::Object* ball);
    void OnBrickShieldOff(Engine::Object* ball);
    void OnBallChangedColor(Engine::Color color);
    void ShowPieces(bool shown, Engine::Object* ball);

    Engine::Ref<BrickManager> _brickManager;
    float _radius = 1.25f;
    int _shieldPieces = 3;
    bool _active = false;
};

}  // namespace ZorvikVune::OrbitLap
