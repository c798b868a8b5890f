/*
 * Sends coloured copies of objects into a tunnel, as fired patterns or as a steady stream. Firing
 * a pattern picks one colour for the bullets of that firing and resets its timers. The bullets
 * themselves come frame by frame from TimedPattern::EachFrame, which calls the derived class's
 * Release as often as the rate asks, and then Advance. BasicSpawner needs no firing, but is paced
 * by the same AtRate.
 */
#include "games/tunnel/bullets/bullet_pattern.h"

#include "engine/core/random.h"
#include "engine/scene/world.h"
#include "games/tunnel/bullets/colored_object.h"
#include "games/tunnel/configuration.h"
#include "games/tunnel/countdown.h"
#include "games/tunnel/motion/tunnel.h"

namespace ZorvikVune::Games::Rivizaru {
namespace {

constexpr float kSpawnRadius = 0.1f;

// The copy belongs to its maker's scene, and so ends with the game.
TunnelObject& MakeColored(const Engine::Object& original, const Engine::Component& maker, int color) {
    Engine::Object& copy = Engine::Instantiate(original);
    copy.MoveToScene(*maker.Owner().GetScene());
    if (auto* colored = copy.Get<ColoredObject>()) {
        colored->SetStartColor(color);
    }
    return copy.Require<TunnelObject>();
}

// Calls `act` as often as is due in this frame. At a rate of 0 or less that is at most once ever.
template <class Act>
void AtRate(float& secondsToNext, float perSecond, Act act) {
    // The time left over is carried on, which keeps the average rate whatever the frame length: at
    // 10 a second, -0.23 seconds gives three calls and leaves 0.07. At a rate of 0 the step is
    // infinite, so the next wait never ends.
    for (CountDown(secondsToNext); secondsToNext < 0; secondsToNext += 1 / std::max(perSecond, 0.0f)) {
        act();
    }
}

}  // namespace

REGISTER_COMPONENT_AS(Bullet, "TunnelBullet");
REGISTER_COMPONENT(BulletColorChooser);
REGISTER_COMPONENT(BulletColorFromConfiguration);
REGISTER_COMPONENT(BulletColorRandom);
REGISTER_COMPONENT(BasicSweep);
REGISTER_COMPONENT_AS(Burst, "BulletBurst");
REGISTER_COMPONENT(BasicSpawner);

void Bullet::Describe(Engine::Schema<Bullet>& schema) {
    schema.Field("damageOnImpact", &Bullet::_damageOnImpact).Field("scoreOnCollect", &Bullet::_scoreOnCollect);
}

void BulletColorFromConfiguration::Describe(Engine::Schema<BulletColorFromConfiguration>& schema) {
    schema.Field("colorIndex", &BulletColorFromConfiguration::_colorIndex);
}

int BulletColorRandom::GetColor() const {
    return Configuration::Get().RandomColorIndex();
}

void BulletPattern::Describe(Engine::Schema<BulletPattern>& schema) {
    schema.Field("parentObject", &BulletPattern::_parentObject).Operation("Fire", &BulletPattern::Fire);
}

float BulletPattern::Fire() {
    _bulletColor = Owner().Require<BulletColorChooser>().GetColor();
    return 0;
}

void BulletPattern::WhenCreated() {
    // Fire requires a chooser, so an object without one is given one here.
    if (!Owner().Get<BulletColorChooser>()) {
        Owner().Add<BulletColorRandom>();
    }
}

void TimedPattern::Describe(Engine::Schema<TimedPattern>& schema) {
    schema.Base<BulletPattern>()
        .Field("fireRate", &TimedPattern::_fireRate)
        .Field("bulletPrefab", &TimedPattern::_bulletPrefab)
        .Field("duration", &TimedPattern::_duration);
}

float TimedPattern::Fire() {
    BulletPattern::Fire();
    _isFiring = true;
    _timeRemaining = _duration;
    // Zero makes the first release due at the next frame update, and firing again midway starts
    // the pattern over.
    _timeUntilRelease = 0;
    return _duration;
}

void TimedPattern::Shoot(TunnelPosition velocity) const {
    TunnelObject& bullet = MakeColored(_bulletPrefab->Owner(), *this, BulletColor());
    bullet.Place(ParentObject().CurrentTunnel(), ParentObject().Position());
    bullet.SetVelocity(velocity);
}

void TimedPattern::EachFrame() {
    const bool isEndless = _duration < 0 && CanBeEndless();
    // The order matters: an idle or endless pattern short-circuits past CountDown, so its time
    // does not run. The frame in which the time runs out releases nothing.
    _isFiring = _isFiring && (isEndless || !CountDown(_timeRemaining));
    if (_isFiring) {
        AtRate(_timeUntilRelease, _fireRate, [this] { Release(); });
        Advance();
    }
}

void BasicSweep::Describe(Engine::Schema<BasicSweep>& schema) {
    schema.Base<TimedPattern>()
        .Field("startVelocity", &BasicSweep::_startVelocity)
        .Field("endVelocity", &BasicSweep::_endVelocity);
}

float BasicSweep::Fire() {
    // Without this a second firing would begin at the velocity that the last one had reached.
    _currentVelocity = _startVelocity;
    return TimedPattern::Fire();
}

void Burst::Describe(Engine::Schema<Burst>& schema) {
    schema.Base<TimedPattern>()
        .Field("minSpread", &Burst::_minSpread)
        .Field("maxSpread", &Burst::_maxSpread)
        .Field("bulletsPerBurst", &Burst::_bulletsPerBurst);
}

void Burst::Release() const {
    // At least 1, so that a single bullet does not divide 0 by 0 and leaves at _minSpread. Five
    // bullets have four gaps and go at 0, 0.25, 0.5, 0.75 and 1 of the way to _maxSpread.
    const auto gaps = static_cast<float>(std::max(_bulletsPerBurst - 1, 1));
    for (int i = 0; i < _bulletsPerBurst; ++i) {
        Shoot(Engine::Lerp(_minSpread, _maxSpread, static_cast<float>(i) / gaps));
    }
}

void BasicSpawner::Describe(Engine::Schema<BasicSpawner>& schema) {
    schema.Field("spawnable", &BasicSpawner::_spawnable)
        .Field("targetTunnel", &BasicSpawner::_targetTunnel)
        .Field("playerObject", &BasicSpawner::_playerObject)
        .Field("objectsPerSecond", &BasicSpawner::_objectsPerSecond)
        .Field("distanceFromPlayer", &BasicSpawner::_distanceFromPlayer);
}

void BasicSpawner::EachFrame() {
    AtRate(_timeUntilNextSpawn, _objectsPerSecond, [this] {
        // Things due in the same frame share one distance ahead of the player, and the random
        // angle sets them apart.
        const TunnelPosition place{_playerObject->Position().position + _distanceFromPlayer,
                                   Engine::Random::Range(0.0f, kFullTurn), kSpawnRadius};
        MakeColored(_spawnable->Owner(), *this, Configuration::Get().RandomColorIndex())
            .Place(_targetTunnel.Get(), place);
    });
}

}  // namespace ZorvikVune::Games::Rivizaru
