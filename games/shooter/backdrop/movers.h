#pragma once

#include <optional>

#include "games/shooter/context.h"

namespace VozarIzudo {

// Moves its object along one axis, at `moveSpeed` units a second times the master speed.
class Scroller : public Pausable {
public:
    static void Describe(Schema<Scroller>& schema);

    void SetMoveSpeed(float speed) { _moveSpeed = speed; }

protected:
    explicit Scroller(Vec2 axis) : _axis(axis) {}

    void EachFrame() override;

private:
    Vec2 _axis;
    float _moveSpeed = 0;
};

class ScrollAcross final : public Scroller {
public:
    ScrollAcross() : Scroller({1, 0}) {}
};

// Downward for a negative speed.
class ScrollDown : public Scroller {
public:
    ScrollDown() : Scroller({0, 1}) {}
};

// Swings its object from side to side about where it was spawned, and spins it.
class MineDrift final : public Pausable {
public:
    static void Describe(Schema<MineDrift>& schema);

private:
    void WhenEnabled() override;
    void EachPhysicsStep() override;

    // Units; swings and turns a second.
    float _driftMagnitude = 0.0167f;
    float _driftFrequency = 0.67f;
    float _rotationFrequency = 2;

    float _timer = 0;
    std::optional<float> _originX;
};

// Turns its object once in each `period` of seconds.
class Spinner final : public Pausable {
public:
    static void Describe(Schema<Spinner>& schema);

private:
    void EachFrame() override;

    float _period = 1;
};

// Sweeps its object over the middle half of the view's width, and back, in each `period` of seconds.
class MovingTarget final : public Engine::Component {
public:
    static void Describe(Schema<MovingTarget>& schema);

private:
    void EachFrame() override;

    float _period = 4;
    float _timer = 0;
};

// Makes its object larger on a screen that is wider than 9:16.
class ScaleToScreen final : public Engine::Component {
private:
    void WhenCreated() override { _baseScale = Owner().LocalScale(); }
    void WhenEnabled() override { Owner().SetLocalScale({_baseScale * CollisionScaleFactor(), 0}); }

    Vec2 _baseScale{1};
};

}  // namespace VozarIzudo
