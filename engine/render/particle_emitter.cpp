/*
 * Moves, ages, sends out and draws an emitter's particles. Play, Pause, Stop and Clear only change
 * flags, counters or lists across the family; the work is done in AfterFrame, which hands the time
 * passed to Advance, and that moves the old particles, drops the expired ones and has Emit add new
 * ones. Draw and LocalExtent read the resulting list without changing it. Nothing comes out until
 * Start has run, through Play or through enabling, and disabling discards the run.
 */
#include "engine/render/particle_emitter.h"

#include <utility>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/random.h"
#include "engine/render/boxes.h"

namespace Engine {
namespace {

// Holds for one emitter, not for its family. What goes beyond it is dropped, not put off.
constexpr size_t kMaxParticles = 2000;
constexpr float kPrewarmStepSeconds = 0.05f;

// A streak is as long as the way its particle goes in this time.
constexpr float kStreakSeconds = 0.05f;
// A share of the particle's size: a ring of size 0.5 has an outline of 0.03.
constexpr float kRingThickness = 0.06f;

float Within(Vec2 range) {
    // Equal ends give a fixed value and draw no random number.
    return range.x == range.y ? range.x : Random::Range(range.x, range.y);
}

}  // namespace

REGISTER_COMPONENT(ParticleEmitter);

void ParticleEmitter::Describe(Schema<ParticleEmitter>& schema) {
    schema.Base<Renderer>()
        .Field("playOnEnable", &ParticleEmitter::_playOnEnable)
        .Field("loop", &ParticleEmitter::_loop)
        .Field("prewarm", &ParticleEmitter::_prewarm)
        .Field("worldSpace", &ParticleEmitter::_worldSpace)
        .Field("duration", &ParticleEmitter::_duration)
        .Field("burst", &ParticleEmitter::_burst)
        .Field("rate", &ParticleEmitter::_rate)
        .Field("lifetime", &ParticleEmitter::_lifetime)
        .Field("speed", &ParticleEmitter::_speed)
        .Field("size", &ParticleEmitter::_size)
        .Field("spin", &ParticleEmitter::_spin)
        .Field("colors", &ParticleEmitter::_colors)
        .Field("radius", &ParticleEmitter::_radius)
        .Field("area", &ParticleEmitter::_area)
        .Field("heading", &ParticleEmitter::_heading)
        .Field("spread", &ParticleEmitter::_spread)
        .Field("velocity", &ParticleEmitter::_velocity)
        .Field("gravity", &ParticleEmitter::_gravity)
        .Field("drag", &ParticleEmitter::_drag)
        .Field("look", &ParticleEmitter::_look)
        .Field("sprite", &ParticleEmitter::_sprite)
        .Field("sizeOverLife", &ParticleEmitter::_sizeOverLife)
        .Field("alphaOverLife", &ParticleEmitter::_alphaOverLife)
        .Operation("Play", &ParticleEmitter::Play)
        .Operation("Pause", &ParticleEmitter::Pause)
        .Operation("Stop", &ParticleEmitter::Stop)
        .Operation("Clear", &ParticleEmitter::Clear);
}

void ParticleEmitter::Play() {
    for (ParticleEmitter* emitter : Family()) {
        // A paused emitter goes on with the _elapsed and _owed it had; Start would zero both and
        // make the burst due again.
        if (!std::exchange(emitter->_paused, false)) {
            emitter->Start();
        }
    }
}

void ParticleEmitter::Pause() {
    // Without this test a finished emitter would be marked as paused, and the next Play would only
    // take the mark off instead of starting it.
    if (IsAlive()) {
        for (ParticleEmitter* emitter : Family()) {
            emitter->_paused = true;
        }
    }
}

void ParticleEmitter::Stop() {
    for (ParticleEmitter* emitter : Family()) {
        emitter->_emitting = false;
        // A pause left on would freeze the particles still out, since AfterFrame returns early.
        emitter->_paused = false;
    }
}

void ParticleEmitter::Clear() {
    for (ParticleEmitter* emitter : Family()) {
        emitter->_particles.clear();
    }
}

bool ParticleEmitter::IsAlive() const {
    const auto lives = [](const ParticleEmitter* emitter) {
        return emitter->_emitting || !emitter->_particles.empty();
    };
    if (lives(this)) {
        return true;
    }
    const auto family = Owner().GetAllInChildren<ParticleEmitter>();
    return std::any_of(family.begin(), family.end(), lives);
}

void ParticleEmitter::WhenEnabled() {
    Renderer::WhenEnabled();
    if (_playOnEnable) {
        Start();
    }
}

void ParticleEmitter::WhenDisabled() {
    Renderer::WhenDisabled();
    // The reset is made here and not in WhenEnabled, where it would undo a Play asked for while
    // the object was inactive.
    _particles.clear();
    _emitting = false;
    _paused = false;
}

// Nothing is sent out before this, so whoever plays an emitter may still place it afterwards.
void ParticleEmitter::AfterFrame() {
    if (_paused) {
        return;
    }
    // _burstDue holds only from Start to the first Advance, so this runs once for each start. With
    // _lifetime.y at 2 it makes about 40 steps.
    if (_prewarm && _burstDue) {
        for (float seconds = 0; seconds < _lifetime.y; seconds += kPrewarmStepSeconds) {
            Advance(kPrewarmStepSeconds);
        }
    }
    Advance(Time::Delta() * _timeScale);
}

Renderer::Extent ParticleEmitter::LocalExtent() const {
    Extent extent = Extent::Of(kEmptyBox);
    for (const Particle& particle : _particles) {
        const float reach = particle.size * _sizeOverLife.Evaluate(particle.age / particle.lifetime) / 2;
        extent = {glm::min(extent.min, particle.position - reach), glm::max(extent.max, particle.position + reach)};
    }
    return extent;
}

void ParticleEmitter::Draw(Painter& painter, Color color) const {
    for (const Particle& particle : _particles) {
        const Painter::Scope scope(painter);
        painter.Apply(glm::translate(Mat4(1), particle.position));
        // The curve may leave the range from 0 to 1, hence the clamp. The division is sound
        // because Emit gives no particle a lifetime of zero.
        painter.Fade(Clamp01(_alphaOverLife.Evaluate(particle.age / particle.lifetime)));
        DrawParticle(painter, particle, particle.color * color);
    }
}

std::vector<ParticleEmitter*> ParticleEmitter::Family() const {
    return Owner().GetAllInChildren<ParticleEmitter>(Inactive::Include);
}

void ParticleEmitter::Start() {
    _emitting = true;
    _burstDue = true;
    _elapsed = 0;
    // Drops a burst that the end of the last run may have left here, which would otherwise go out
    // on top of the new one.
    _owed = 0;
}

void ParticleEmitter::Advance(float seconds) {
    // An exponential makes two half steps slow a particle as much as one whole step, whatever the
    // frame rate. Drag 2 over 0.5 seconds leaves about 0.37 of the velocity.
    const float slowing = std::exp(-_drag * seconds);
    for (Particle& particle : _particles) {
        particle.age += seconds;
        particle.velocity = (particle.velocity + _gravity * seconds) * slowing;
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
    }
    // Done before emission, so new particles keep age 0 and their starting place until the next
    // Advance.
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (!_emitting) {
        return;
    }
    // The fraction is carried over. With rate 30, burst 10 and a step of 0.05, 11.5 are owed: 11
    // go out, 0.5 stays, and the next step sends 2.
    _owed += _rate * seconds + static_cast<float>(std::exchange(_burstDue, false) ? _burst : 0);
    Emit(FloorToInt(_owed));
    _owed -= std::floor(_owed);
    _elapsed += seconds;
    if (_elapsed >= _duration) {
        _emitting = _loop;
        // The burst of the next round, sent by the next Advance. With a duration of 0 every step
        // ends a round, so a looping emitter would burst each time without this test.
        _owed += static_cast<float>(_duration > 0 ? _burst : 0);
        _elapsed = 0;
    }
}

void ParticleEmitter::Emit(int count) {
    // World-space particles are placed once, here, and don't follow the object afterwards. The
    // others stay in its space and are placed when drawn.
    const Mat4 placement = _worldSpace ? Owner().DrawMatrix() : Mat4(1);
    const float scale = glm::length(Vec3(placement[0]));
    for (; count > 0 && _particles.size() < kMaxParticles; --count) {
        Vec3 start(Random::InsideUnitCircle() * _radius, 0);
        for (int axis = 0; axis < 3; ++axis) {
            start[axis] += Within(Vec2(-0.5f, 0.5f) * _area[axis]);
        }
        const Vec2 direction = DirectionOf(_heading + Within(Vec2(-0.5f, 0.5f) * _spread));
        // The velocity's fourth component is 0, so the placement turns and scales it but doesn't
        // shift it.
        _particles.push_back({.position = placement * Vec4(start, 1),
                              .velocity = placement * Vec4(Vec3(direction * Within(_speed), 0) + _velocity, 0),
                              .color = _colors.empty() ? kWhite : Random::Pick(_colors),
                              .size = Within(_size) * scale,
                              .angle = _spin == Vec2(0) ? 0 : Random::Range(0.0f, 360.0f),
                              .spin = Within(_spin),
                              .lifetime = std::max(Within(_lifetime), Time::kFrameSeconds)});
    }
}

void ParticleEmitter::DrawParticle(Painter& painter, const Particle& particle, Color color) const {
    const float size = particle.size * _sizeOverLife.Evaluate(particle.age / particle.lifetime);
    const Box box = Box::Around({0, 0}, Vec2(size));
    // A sprite takes precedence over _look.
    if (_sprite) {
        painter.Rotate(particle.angle);
        painter.DrawSprite(_sprite, _sprite.FitInto(box), {.tint = color});
        return;
    }
    switch (_look) {
        case ParticleLook::Dot:
            painter.DrawCircle({0, 0}, size / 2, {.color = color});
            break;
        case ParticleLook::Glow:
            painter.DrawGlow({0, 0}, size / 2, color);
            break;
        case ParticleLook::Square:
            painter.Rotate(particle.angle);
            painter.DrawBox(box, {.color = color});
            break;
        case ParticleLook::Streak:
            // Trails behind the particle: at speed 4 it is 0.2 long. The size serves as its width.
            painter.DrawLine({0, 0}, -Vec2(particle.velocity) * kStreakSeconds, size, color);
            break;
        case ParticleLook::Ring:
            painter.DrawCircle({0, 0}, size / 2, {.color = color, .outline = size * kRingThickness});
            break;
    }
}

}  // namespace Engine
