#pragma once

#include "engine/scene/component.h"
#include "games/tunnel/motion/tunnel_object.h"
#include "games/tunnel/motion/tunnel_position.h"

namespace ZorvikVune::Games::Rivizaru {

class Tunnel;

// Hurts a player of another colour, and is worth points to one of its own.
class Bullet final : public Engine::Component {
public:
    static void Describe(Engine::Schema<Bullet>& schema);

    float DamageOnImpact() const { return _damageOnImpact; }
    float ScoreOnCollect() const { return _scoreOnCollect; }

private:
    float _damageOnImpact = 1;
    float _scoreOnCollect = 1;
};

// Chooses the colour of the bullets of the patterns on its object, anew each time one is fired.
class BulletColorChooser : public Engine::Component {
public:
    virtual int GetColor() const { return 0; }
};

class BulletColorFromConfiguration final : public BulletColorChooser {
public:
    static void Describe(Engine::Schema<BulletColorFromConfiguration>& schema);

    int GetColor() const override { return _colorIndex; }

private:
    int _colorIndex = 0;
};

class BulletColorRandom final : public BulletColorChooser {
public:
    int GetColor() const override;
};

// The base of what sends things out from a tunnel object. Without a chooser its colours are random.
class BulletPattern : public Engine::Component {
public:
    static void Describe(Engine::Schema<BulletPattern>& schema);

    // Gives how many seconds the pattern lasts.
    virtual float Fire();

    int BulletColor() const { return _bulletColor; }

protected:
    const TunnelObject& ParentObject() const { return *_parentObject; }

private:
    void WhenCreated() override;

    Engine::Ref<TunnelObject> _parentObject;
    int _bulletColor = 0;
};

// A pattern that releases bullets at a steady rate for some time.
class TimedPattern : public BulletPattern {
public:
    static void Describe(Engine::Schema<TimedPattern>& schema);

    float Fire() override;

protected:
    void Shoot(TunnelPosition velocity) const;

    // From 0 when it is fired to 1 at its end.
    float Progress() const { return 1 - _timeRemaining / _duration; }

    float _fireRate = 0;

private:
    void EachFrame() override;
    virtual void Release() const = 0;
    // Runs after each frame's releases while it fires.
    virtual void Advance() {}
    virtual bool CanBeEndless() const { return false; }

    Engine::Ref<Bullet> _bulletPrefab;
    float _duration = 0;

    bool _isFiring = false;
    float _timeRemaining = 0;
    float _timeUntilRelease = 0;
};

// Single bullets, whose velocity turns from one to another as the pattern goes on.
class BasicSweep final : public TimedPattern {
public:
    static void Describe(Engine::Schema<BasicSweep>& schema);

    BasicSweep() { _fireRate = 1; }

    float Fire() override;

private:
    // A frame's bullets leave at the velocity reached by the end of the frame before.
    void Release() const override { Shoot(_currentVelocity); }
    void Advance() override { _currentVelocity = Engine::Lerp(_startVelocity, _endVelocity, Progress()); }

    TunnelPosition _startVelocity;
    TunnelPosition _endVelocity;
    TunnelPosition _currentVelocity;
};

// Fans of bullets, spread evenly between two velocities. With a negative duration it never ends.
class Burst final : public TimedPattern {
public:
    static void Describe(Engine::Schema<Burst>& schema);

private:
    void Release() const override;
    bool CanBeEndless() const override { return true; }

    TunnelPosition _minSpread;
    TunnelPosition _maxSpread;
    int _bulletsPerBurst = 0;
};

// Makes things of random colours, near the axis and just ahead of the player.
class BasicSpawner final : public Engine::Component {
public:
    static void Describe(Engine::Schema<BasicSpawner>& schema);

private:
    void FirstFrame() override { _timeUntilNextSpawn = 1 / _objectsPerSecond; }
    void EachFrame() override;

    Engine::Ref<TunnelObject> _spawnable;
    Engine::Ref<Tunnel> _targetTunnel;
    Engine::Ref<TunnelObject> _playerObject;
    float _objectsPerSecond = 1;
    float _distanceFromPlayer = 5;
    float _timeUntilNextSpawn = 0;
};

}  // namespace ZorvikVune::Games::Rivizaru
