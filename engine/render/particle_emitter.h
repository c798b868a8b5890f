#pragma once

#include <vector>

#include "engine/render/renderer.h"

namespace Engine {

enum class ParticleLook { Dot, Glow, Square, Streak, Ring };
ENUM_NAMES(ParticleLook, Dot, Glow, Square, Streak, Ring);

// Sends out small short-lived things, in a burst or in a stream. What is asked of an emitter is asked of those on the
// objects below it too.
class ParticleEmitter final : public Renderer {
public:
    static void Describe(Schema<ParticleEmitter>& schema);

    // Goes on if paused, and otherwise starts afresh. Asked of an inactive object, it waits for the activation.
    void Play();
    void Pause();

    // Sends out no more; those that are out live on. Clear takes those away.
    void Stop();
    void Clear();

    bool IsPlaying() const { return !_paused && IsAlive(); }
    bool IsPaused() const { return _paused; }

    // Still emitting, or with particles out, paused or not.
    bool IsAlive() const;
    int ParticleCount() const { return static_cast<int>(_particles.size()); }

    // Of the disc in which particles start.
    float Radius() const { return _radius; }
    void SetRadius(float radius) { _radius = radius; }
    void SetRate(float perSecond) { _rate = perSecond; }

    // Multiplies the speed at which time passes for the particles.
    void SetTimeScale(float scale) { _timeScale = scale; }

private:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        Color color;
        float size = 0;
        float angle = 0;
        float spin = 0;
        float age = 0;
        float lifetime = 0;
    };

    void WhenEnabled() override;
    void WhenDisabled() override;
    void AfterFrame() override;

    Extent LocalExtent() const override;
    void Draw(Painter& painter, Color color) const override;
    bool IsInWorldSpace() const override { return _worldSpace; }

    std::vector<ParticleEmitter*> Family() const;
    void Start();
    void Advance(float seconds);
    void Emit(int count);
    void DrawParticle(Painter& painter, const Particle& particle, Color color) const;

    bool _playOnEnable = false;
    bool _loop = false;
    bool _prewarm = false;
    bool _worldSpace = true;
    float _duration = 0;
    int _burst = 0;
    float _rate = 0;

    // Each particle draws its own from these ranges.
    Vec2 _lifetime{0.5f};
    Vec2 _speed{1};
    Vec2 _size{0.1f};
    Vec2 _spin{0};
    std::vector<Color> _colors;

    float _radius = 0;
    Vec3 _area{0};
    float _heading = 0;
    float _spread = 360;
    Vec3 _velocity{0};
    Vec3 _gravity{0};
    float _drag = 0;

    ParticleLook _look = ParticleLook::Dot;
    Sprite _sprite;
    Curve _sizeOverLife = Curve::Linear({{0, 1}});
    Curve _alphaOverLife = Curve::Linear({{0.5f, 1}, {1, 0}});

    std::vector<Particle> _particles;
    float _timeScale = 1;
    float _elapsed = 0;
    float _owed = 0;
    bool _emitting = false;
    bool _burstDue = false;
    bool _paused = false;
};

}  // namespace Engine
