/*
 * Turns events of the fight into signs for the player. One component answers a caught bullet at
 * once; the other compares the boss's damage and stage with the values it last showed, each frame,
 * and acts only on a change. It needs a Boss on its own object, and game over stops it for good.
 */
#include "games/tunnel/view/fight_signs.h"

#include <algorithm>
#include <cmath>

#include "app/shell/localization.h"
#include "engine/audio/audio.h"
#include "games/framework/effects/message_line.h"
#include "games/framework/hud/hud_meters.h"
#include "games/tunnel/bullets/boss.h"

namespace ZorvikVune::Games::Rivizaru {

REGISTER_COMPONENT(CatchSign);
REGISTER_COMPONENT(CoreProgress);

void CatchSign::Describe(Engine::Schema<CatchSign>& schema) {
    schema.Field("burst", &CatchSign::_burst)
        .Field("catchEvent", &CatchSign::_catchEvent)
        .Operation("Events_BulletCollected", &CatchSign::Events_BulletCollected);
}

void CatchSign::Events_BulletCollected() {
    // The burst is optional; the sound is posted either way.
    if (_burst) {
        _burst->Play();
    }
    Engine::PostSound(_catchEvent, Owner());
}

void CoreProgress::Describe(Engine::Schema<CoreProgress>& schema) {
    schema.Field("gameState", &CoreProgress::_gameState)
        .Field("textRecycler", &CoreProgress::_textRecycler)
        .Field("shake", &CoreProgress::_shake)
        .Field("announcements", &CoreProgress::_announcements)
        .Field("shakeRange", &CoreProgress::_shakeRange)
        .Field("shakeDuration", &CoreProgress::_shakeDuration)
        .Operation("Events_GameOver", &CoreProgress::Events_GameOver);
}

int CoreProgress::Percent() const {
    const auto& boss = Owner().Require<Boss>();
    const float last = boss.Stages().empty() ? 0 : boss.Stages().back()->MinDamageForStage();
    // With a last stage that starts at 400, damage of 150 gives 37.5 and shows 37, and 399 shows
    // 99: rounding down keeps 100 for a threshold that is really reached. Damage beyond it stays
    // at 100. No stages, or a last threshold of 0, also gives 100 and avoids the division.
    return last > 0 ? static_cast<int>(std::floor(100 * std::min(boss.Damage() / last, 1.0f))) : 100;
}

void CoreProgress::EachFrame() {
    const auto& boss = Owner().Require<Boss>();
    // _damageShown starts at 0, so the counter is left alone until the first damage.
    if (_over || boss.Damage() == _damageShown) {
        return;
    }
    _damageShown = boss.Damage();
    if (Ui::CollectibleCounter* counter = _gameState->CollectibleCounter()) {
        counter->SetEnabled(true);
        counter->SetIsShowing(true);
        counter->SetCount(Percent());
    }
    // If one hit carries the boss past several stages, only the one it lands in is announced.
    if (boss.StageIndex() != _stageShown) {
        _stageShown = boss.StageIndex();
        Announce(_stageShown);
    }
}

void CoreProgress::Events_GameOver() {
    // Without this, further damage would make EachFrame show the counter again.
    _over = true;
    _gameState->HideCollectibleCounter();
}

void CoreProgress::Announce(size_t stage) {
    if (_shake) {
        _shake->Shake(_shakeRange, 1, _shakeDuration);
    }
    // Stage 1 reads entry 0. Stage 0 has no entry, and the test for it must come first, as stage -
    // 1 would wrap round to a huge index.
    if (stage > 0 && stage - 1 < _announcements.size() && !_announcements[stage - 1].IsEmpty()) {
        if (auto* text = ShowFlyingText(_textRecycler.Get(), Localization::Localize(_announcements[stage - 1].key))) {
            text->Owner().Require<DismissAfterSeconds>().SetIsActive(true);
        }
    }
}

}  // namespace ZorvikVune::Games::Rivizaru
