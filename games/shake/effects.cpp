/*
 * Answers the puzzle's messages with a sound, a burst of particles or both. WhenCreated ties each
 * message to a handler: events that need just one fixed sound go to an instance of the Play
 * template, and the others to methods that pick a sound or use the place that was sent along.
 * Sounds are posted on this component's object, while particles appear where the event was.
 */
#include "games/shake/effects.h"

#include "engine/audio/audio.h"
#include "engine/core/random.h"
#include "games/shake/messages.h"

namespace shakedown {

using Effects = ShakeDownEffects;

REGISTER_COMPONENT(ShakeDownEffects);

void ShakeDownEffects::Describe(Engine::Schema<ShakeDownEffects>& schema) {
    schema.Field("particlePoolWallImpact", &Effects::_particlePoolWallImpact)
        .Field("particlePoolGoalImpact", &Effects::_particlePoolGoalImpact)
        .Field("particlePoolStarImpact", &Effects::_particlePoolStarImpact)
        .Field("bounceSounds", &Effects::_bounceSounds)
        .Field("turnstyleSounds", &Effects::_turnstyleSounds)
        .Field("soundHitGoal", &Effects::_soundHitGoal)
        .Field("soundHitZap", &Effects::_soundHitZap)
        .Field("soundHitPaint", &Effects::_soundHitPaint)
        .Field("soundHitArrow", &Effects::_soundHitArrow)
        .Field("soundCollectStar", &Effects::_soundCollectStar)
        .Field("soundLaunch", &Effects::_soundLaunch)
        .Field("soundColorSwap", &Effects::_soundColorSwap)
        .Field("soundOutOfBounds", &Effects::_soundOutOfBounds);
}

// The field is a template argument, so each sound gets a handler of its own without parameters,
// and the field is read only when it plays.
template <Engine::SoundEvent Effects::*Sound>
void ShakeDownEffects::Play() {
    Engine::PostSound(this->*Sound, Owner());
}

void ShakeDownEffects::WhenCreated() {
    ListenFor(Message::kBallLaunched, {this, &Effects::Play<&Effects::_soundLaunch>});
    ListenFor(Message::kUserToggledState, {this, &Effects::Play<&Effects::_soundColorSwap>});
    ListenFor(Message::kBallHitInk, {this, &Effects::OnBallHitInk});
    ListenFor(Message::kBallHitArrow, {this, &Effects::OnBallHitArrow});
    ListenFor(Message::kBallHitGoal, {this, &Effects::Play<&Effects::_soundHitGoal>});
    ListenFor(Message::kBallOutOfBounds, {this, &Effects::Play<&Effects::_soundOutOfBounds>});
    ListenFor(Message::kTurnstyleCollision, {this, &Effects::OnBallHitTurnstyle});
    ListenFor(Message::kCoinCollected, {this, &Effects::OnCoinCollected});
    // A goal takes two messages: kBallHitGoal brings the ball and makes the sound, and this one
    // brings the goal and places the particles.
    ListenFor(Message::kShowGoalHit, {this, &Effects::OnShowGoalHit});
    ListenFor(Message::kShowWallImpact, {this, &Effects::OnShowWallImpact});
}

void ShakeDownEffects::PlayOneOf(const std::vector<Engine::SoundEvent>& sounds) {
    // An empty list has no index to draw, so it stays silent.
    if (!sounds.empty()) {
        // The draw leaves its upper bound out. With four sounds the bound is 3 and the index is 0,
        // 1 or 2; with a single sound both bounds are 0, and that one plays.
        const int index = Engine::Random::Range(0, static_cast<int>(sounds.size()) - 1);
        Engine::PostSound(sounds[static_cast<std::size_t>(index)], Owner());
    }
}

// Ink and arrows are heard among the bounces, and go quiet with them when a scene gives none.
void ShakeDownEffects::OnBallHitInk() {
    if (!_bounceSounds.empty()) {
        Play<&Effects::_soundHitPaint>();
    }
}

void ShakeDownEffects::OnBallHitArrow() {
    if (!_bounceSounds.empty()) {
        Play<&Effects::_soundHitArrow>();
    }
}

void ShakeDownEffects::ShowZap(Engine::Vec3 position) {
    // Zaps and wall impacts share a pool.
    _particlePoolWallImpact->SpawnAt(position);
    Play<&Effects::_soundHitZap>();
}

void ShakeDownEffects::OnCoinCollected(const Engine::Object& coin) {
    _particlePoolStarImpact->SpawnAt(coin.Position());
    Play<&Effects::_soundCollectStar>();
}

void ShakeDownEffects::OnShowGoalHit(const Engine::Object& goal) {
    _particlePoolGoalImpact->SpawnAt(goal.Position());
}

void ShakeDownEffects::OnShowWallImpact(Engine::Vec2 point) {
    _particlePoolWallImpact->SpawnAt({point, 0});
}

void ShakeDownEffects::SetParticlesPaused(bool paused) {
    // The list copies the references, not the pools. A pool without a spawn parent is passed over.
    for (const Pool& pool : {_particlePoolWallImpact, _particlePoolGoalImpact, _particlePoolStarImpact}) {
        if (Engine::Object* parent = pool->SpawnParent()) {
            parent->SetPaused(paused);
        }
    }
}

}  // namespace shakedown
