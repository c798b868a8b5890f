#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "games/tunnel/motion/tunnel_object.h"

namespace ZorvikVune::Games::Rivizaru {

class BulletPattern;

// Fires a pattern in its first frame, and tells its object and its children when that is over.
class FireOnStart final : public Engine::Component {
public:
    static void Describe(Engine::Schema<FireOnStart>& schema);

private:
    void FirstFrame() override;

    Engine::Ref<BulletPattern> _pattern;
};

// Fires a pattern when its tunnel object strikes the wall.
class FireOnTunnelCollision final : public Engine::Component {
public:
    static void Describe(Engine::Schema<FireOnTunnelCollision>& schema);

private:
    void Events_TunnelObjectTunnelCollision();

    Engine::Ref<BulletPattern> _bulletPattern;
};

// Fires a pattern in the frame after the bullets have been cleared.
class FireWhenBulletsCleared final : public Engine::Component {
public:
    static void Describe(Engine::Schema<FireWhenBulletsCleared>& schema);

private:
    Engine::Routine Events_ClearBullets();

    Engine::Ref<BulletPattern> _pattern;
};

// Fires one of its patterns after another, with a rest between them, and tells of the end of each.
class RandomPattern final : public Engine::Component {
public:
    static void Describe(Engine::Schema<RandomPattern>& schema);

    // Gives how many seconds the pattern lasts.
    float FireRandomPattern();

private:
    void FirstFrame() override { _timeTillNextFire = _delayBetweenPatterns; }
    void EachFrame() override;

    std::vector<Engine::Ref<BulletPattern>> _patternList;
    float _delayBetweenPatterns = 1;
    float _timeTillNextFire = 0;
};

// Has all bullets cleared when one deals damage.
class DismissBulletsWhenHit final : public Engine::Component {
public:
    static void Describe(Engine::Schema<DismissBulletsWhenHit>& schema);

private:
    void Events_BulletDealtDamage();
};

// Lets its bullet fly out through the wall when the bullets are cleared.
class DismissBulletsListener final : public TunnelBehaviour {
public:
    static void Describe(Engine::Schema<DismissBulletsListener>& schema);

private:
    void Events_ClearBullets() { Body().SetKeepInTunnel(false); }
};

// Destroys its object after some time; with none, only when it is told to.
class Destroy final : public Engine::Component {
public:
    static void Describe(Engine::Schema<Destroy>& schema);

private:
    void FirstFrame() override;
    void DestroyGameObject() { Owner().Destroy(); }

    float _destroyTime = 0;
};

// Each of these destroys its object on the message that it is named for.
class DestroyOnDismissBullets final : public Engine::Component {
public:
    static void Describe(Engine::Schema<DestroyOnDismissBullets>& schema);

private:
    void Events_ClearBullets() { Owner().Destroy(); }
};

class DestroyOnGameOver final : public Engine::Component {
public:
    static void Describe(Engine::Schema<DestroyOnGameOver>& schema);

private:
    void Events_GameOver() { Owner().Destroy(); }
};

class DestroyWhenPatternComplete final : public Engine::Component {
public:
    static void Describe(Engine::Schema<DestroyWhenPatternComplete>& schema);

private:
    void Events_PatternComplete() { Owner().Destroy(); }
};

}  // namespace ZorvikVune::Games::Rivizaru
