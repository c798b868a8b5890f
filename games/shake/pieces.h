#pragma once

#include "engine/scene/component.h"

namespace shakedown {

// The colour of an object's renderer; grey without one.
Engine::Color ColorOf(const Engine::Object& object);

// A sign that lies on the floor of a level.
class ShakeDownIcon : public Engine::Component {
public:
    bool WasTriggered() const { return _wasTriggered; }
    void SetWasTriggered(bool triggered) { _wasTriggered = triggered; }
    void OnSpawned() { _wasTriggered = false; }

    // That of its renderer's material; red without one.
    Engine::Color GetColor() const;
    void SetColor(Engine::Color color);

private:
    bool _wasTriggered = false;
};

// Marks an object that holds icons.
class ShakeDownIconStore final : public Engine::Component {};

// Sends a ball the way of its object's right-hand side.
class ShakeDownArrow final : public ShakeDownIcon {};

// Catches the player's ball, to be aimed and launched again.
class ShakeDownMagnet final : public Engine::Component {
public:
    static void Describe(Engine::Schema<ShakeDownMagnet>& schema);

    // Whether a caught ball takes the magnet's rotation.
    bool RealignBall() const { return _realignBall; }

private:
    bool _realignBall = false;
};

// Spins its object, for show.
class TurnstyleRotate final : public Engine::Component {
public:
    static void Describe(Engine::Schema<TurnstyleRotate>& schema);

private:
    void EachFrame() override;

    float _rateOfRotation = 3;  // Degrees a frame.
};

// Lays a wall, an arm or a zap out between two points: places and turns its object, and sizes the collider and the
// shape. A line is drawn as a zigzag.
class ShakeDownBar final : public Engine::Component {
public:
    static void Describe(Engine::Schema<ShakeDownBar>& schema);

private:
    void WhenCreated() override;

    Engine::Vec2 _from;
    Engine::Vec2 _to{1, 0};
    float _thickness = 0.36f;
};

}  // namespace shakedown
