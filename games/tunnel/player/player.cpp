/*
 * Holds the craft's health and star combos and turns contact with bullets into damage or points.
 * Contact code gets base sums from BaseDamageFromCollision and BaseScoreFromCollision, which share
 * MeetBullets, scales them and hands them back through ReceiveDamage and ReceivePoints.
 * OnStartGame arms a half-second timer that EachPhysicsStep uses to stage the start animation.
 */
#include "games/tunnel/player/player.h"

#include <string_view>

#include "games/tunnel/bullets/bullet_pattern.h"
#include "games/tunnel/bullets/colored_object.h"
#include "games/tunnel/countdown.h"
#include "games/tunnel/events.h"
#include "games/tunnel/player/score_manager.h"
#include "games/tunnel/track/stars.h"
#include "games/tunnel/view/rivizaru_animation_manager.h"

namespace ZorvikVune::Games::Rivizaru {
namespace {

constexpr float kRevealSeconds = 0.5f;

}  // namespace

REGISTER_COMPONENT_AS(Player, "TunnelPlayer");

void Player::Describe(Engine::Schema<Player>& schema) {
    schema.Field("startingHealth", &Player::_startingHealth)
        .Field("invulnerableTime", &Player::_invulnerableTime)
        .Field("comboWorth", &Player::_comboWorth)
        .Field("scoreManager", &Player::_scoreManager)
        .Field("aniManager", &Player::_aniManager)
        .Field("hoverCraft", &Player::_hoverCraft);
}

void Player::OnStartGame() {
    Owner().Require<TunnelGravity>().SetEnabled(true);
    _revealTimer = kRevealSeconds;
}

void Player::ReceiveDamage(float damage) {
    // Zero damage must not start the invulnerable time: a wall whose bullets all match the craft's
    // colour sums to 0 and leaves the next real hit able to hurt.
    if (damage > 0 && _invulnerableCountdown <= 0) {
        _health -= damage;
        _invulnerableCountdown = _invulnerableTime;
    }
}

float Player::BaseDamageFromCollision(Engine::Object& touched) {
    return MeetBullets(touched, false);
}

float Player::BaseScoreFromCollision(Engine::Object& touched) {
    return MeetBullets(touched, true);
}

void Player::CheckForStarCombo(const TunnelStar& star) {
    // A star with id 0 neither counts towards a running combo nor breaks it.
    if (star.ComboId() == 0) {
        return;
    }
    // With a pattern of three, the ids 7, 7, 9, 7, 7, 7 count 1, 2, 1, 1, 2, 3 and pay on the
    // last.
    if (star.ComboId() != _currentComboId) {
        _currentComboId = star.ComboId();
        _starCombo = 1;
    } else if (++_starCombo == star.NumCombo()) {
        _scoreManager->AddPoints(_comboWorth);
    }
}

void Player::EachFrame() {
    RunsOut(_invulnerableCountdown);
}

void Player::EachPhysicsStep() {
    // Exact equality works because OnStartGame stores this very constant; the countdown below then
    // moves the timer off it, so the restart happens once.
    if (_revealTimer == kRevealSeconds) {
        // This restarts the craft's animations.
        _aniManager->Owner().SetActive(false);
        _aniManager->Owner().SetActive(true);
    }
    if (RunsOut(_revealTimer)) {
        _hoverCraft->SetLayer(Engine::Layer::Named("Player"));
        _aniManager->AnimateStartGame();
    }
}

float Player::MeetBullets(Engine::Object& touched, bool ofOwnColor) {
    const int ownColor = Owner().Require<ColoredObject>().MyColor();
    float sum = 0;
    bool metAny = false;
    for (const Bullet* bullet : touched.GetAllInChildren<Bullet>()) {
        const auto* color = bullet->Owner().Get<ColoredObject>();
        // A bullet without a ColoredObject has no match, so it counts as the other colour and
        // hurts.
        if ((color && color->MyColor() == ownColor) == ofOwnColor) {
            sum += ofOwnColor ? bullet->ScoreOnCollect() : bullet->DamageOnImpact();
            // Kept apart from the sum, so bullets worth 0 are still announced.
            metAny = true;
        }
    }
    if (metAny) {
        const std::string_view message = ofOwnColor ? Events::kBulletCollected : Events::kBulletDealtDamage;
        Owner().Broadcast(message, &touched);
        touched.Broadcast(message, this);
    }
    return sum;
}

}  // namespace ZorvikVune::Games::Rivizaru
