/*
 * Moves a boss through its stages as hits add up, and turns collected bullets into those hits. A
 * collected bullet leaves the tunnel, glides to the current boss, announces its arrival and is
 * destroyed. DamageBossAfterAnimating hands an arrived bullet to Boss::ReceiveDamage, which may
 * switch stages and have the bullets cleared. That method relies on the order in which
 * Boss::FirstFrame sorts the stages.
 */
#include "games/tunnel/bullets/boss.h"

#include <algorithm>

#include "app/shell/utilities/game_utils.h"
#include "games/tunnel/bullets/bullet_pattern.h"
#include "games/tunnel/bullets/colored_object.h"
#include "games/tunnel/bullets/reactions.h"
#include "games/tunnel/configuration.h"
#include "games/tunnel/countdown.h"
#include "games/tunnel/events.h"
#include "games/tunnel/view/background_music.h"

namespace ZorvikVune::Games::Rivizaru {
namespace {

constexpr float kColorChangeSeconds = 10;

}  // namespace

REGISTER_COMPONENT_AS(Stage, "BossStage");
REGISTER_COMPONENT_AS(Boss, "TunnelBoss");
REGISTER_COMPONENT(AnimateToBossOnCollect);
REGISTER_COMPONENT(DamageBossAfterAnimating);

void Stage::Describe(Engine::Schema<Stage>& schema) {
    schema.Field("minDamageForStage", &Stage::_minDamageForStage).Field("backgroundMusic", &Stage::_backgroundMusic);
}

void Stage::Activate() {
    Owner().SetActive(true);
    // A stage without music leaves whatever is playing alone.
    if (_backgroundMusic) {
        BackgroundMusicController::Instance().Play(*_backgroundMusic);
    }
}

void Boss::Describe(Engine::Schema<Boss>& schema) {
    schema.Field("stages", &Boss::_stages).Field("damage", &Boss::_damage);
}

void Boss::ReceiveDamage(const Bullet& bullet) {
    _damage += bullet.DamageOnImpact();
    // Only the next stage is tested, so with thresholds 0, 10 and 20 a jump from 9 to 24 damage
    // enters the second stage, and the third waits for another hit.
    if (_stage + 1 < _stages.size() && _stages[_stage + 1]->MinDamageForStage() <= _damage) {
        _stages[_stage]->Deactivate();
        _stages[++_stage]->Activate();
        GameUtils::Broadcast(Events::kClearBullets);
    }
}

void Boss::FirstFrame() {
    // Stages with equal thresholds keep their listed order.
    std::stable_sort(_stages.begin(), _stages.end(),
                     [](const auto& a, const auto& b) { return a->MinDamageForStage() < b->MinDamageForStage(); });
    for (const auto& stage : _stages) {
        if (stage == _stages.front()) {
            stage->Activate();
        } else {
            stage->Deactivate();
        }
    }
    CallLater(kColorChangeSeconds, &Boss::ScheduleColorChange, kColorChangeSeconds);
}

void Boss::ScheduleColorChange() {
    auto& color = Owner().Require<ColoredObject>();
    // Any colour other than 0 turns to 0.
    color.SetMyColor(color.MyColor() == 0 ? 1 : 0);
}

void AnimateToBossOnCollect::Describe(Engine::Schema<AnimateToBossOnCollect>& schema) {
    schema.Field("animTime", &AnimateToBossOnCollect::_animTime)
        .Operation("Events_BulletCollected", &AnimateToBossOnCollect::Events_BulletCollected);
}

void AnimateToBossOnCollect::EachFrame() {
    if (RunsOut(_countdown)) {
        // Sent before the object is destroyed, so that listeners can still read the bullet on it.
        Owner().Broadcast(Events::kAnimatedToBoss, &Owner());
        Owner().Destroy();
    } else if (const Boss* boss = _countdown > 0 ? Configuration::Get().CurrentBoss() : nullptr) {
        // The boss's position is read anew in each frame, so the flight follows a moving boss.
        // With 0.25 of 1 second left the bullet is three quarters of the way.
        Owner().SetPosition(Engine::Lerp(boss->Owner().Position(), _startPosition, _countdown / _animTime));
    }
}

void AnimateToBossOnCollect::Events_BulletCollected() {
    Body().SetEnabled(false);
    _startPosition = Owner().Position();
    _countdown = _animTime;
}

void DamageBossAfterAnimating::Describe(Engine::Schema<DamageBossAfterAnimating>& schema) {
    schema.Operation("OnFinishedAnimatingToBoss", &DamageBossAfterAnimating::OnFinishedAnimatingToBoss);
}

void DamageBossAfterAnimating::OnFinishedAnimatingToBoss(Engine::Object& arrived) {
    Boss* boss = Configuration::Get().CurrentBoss();
    if (const auto* bullet = arrived.Get<Bullet>(); bullet && boss) {
        boss->ReceiveDamage(*bullet);
    }
}

}  // namespace ZorvikVune::Games::Rivizaru
