/*
 * Ties patterns, bullets and other objects to messages. Some of the components fire a pattern, in
 * the first frame, on a message or by a timer. FireOnStart and RandomPattern also broadcast its
 * end once its length has passed, on which DestroyWhenPatternComplete destroys its object. When
 * the bullets are to be cleared, they can leave through the wall or be destroyed, and a new
 * pattern can be set off.
 */
#include "games/tunnel/bullets/reactions.h"

#include <string>

#include "app/shell/utilities/game_utils.h"
#include "engine/core/random.h"
#include "games/tunnel/bullets/bullet_pattern.h"
#include "games/tunnel/countdown.h"
#include "games/tunnel/events.h"

namespace ZorvikVune::Games::Rivizaru {

REGISTER_COMPONENT(FireOnStart);
REGISTER_COMPONENT(FireOnTunnelCollision);
REGISTER_COMPONENT(FireWhenBulletsCleared);
REGISTER_COMPONENT(RandomPattern);
REGISTER_COMPONENT(DismissBulletsWhenHit);
REGISTER_COMPONENT(DismissBulletsListener);
REGISTER_COMPONENT_AS(Destroy, "DestroyAfterTime");
REGISTER_COMPONENT(DestroyOnDismissBullets);
REGISTER_COMPONENT(DestroyOnGameOver);
REGISTER_COMPONENT(DestroyWhenPatternComplete);

void FireOnStart::Describe(Engine::Schema<FireOnStart>& schema) {
    schema.Field("pattern", &FireOnStart::_pattern);
}

void FireOnStart::FirstFrame() {
    // Fire returns at once with the pattern's length, which serves as the delay: a pattern of 3
    // seconds is reported over 3 seconds later.
    GameUtils::BroadcastMessageAfterDelay(*this, _pattern->Fire(), std::string(Events::kPatternComplete));
}

void FireOnTunnelCollision::Describe(Engine::Schema<FireOnTunnelCollision>& schema) {
    schema.Field("bulletPattern", &FireOnTunnelCollision::_bulletPattern)
        .Operation("Events_TunnelObjectTunnelCollision", &FireOnTunnelCollision::Events_TunnelObjectTunnelCollision);
}

void FireOnTunnelCollision::Events_TunnelObjectTunnelCollision() {
    // The length is ignored, so no end is announced. Another strike while a timed pattern runs
    // starts it over.
    _bulletPattern->Fire();
}

void FireWhenBulletsCleared::Describe(Engine::Schema<FireWhenBulletsCleared>& schema) {
    schema.Field("pattern", &FireWhenBulletsCleared::_pattern)
        .Operation("Events_ClearBullets", &FireWhenBulletsCleared::Events_ClearBullets);
}

Engine::Routine FireWhenBulletsCleared::Events_ClearBullets() {
    // Keeps the new pattern out of the frame in which the old bullets are being cleared.
    co_await Engine::NextFrame();
    _pattern->Fire();
}

void RandomPattern::Describe(Engine::Schema<RandomPattern>& schema) {
    schema.Field("patternList", &RandomPattern::_patternList)
        .Field("delayBetweenPatterns", &RandomPattern::_delayBetweenPatterns)
        .Operation("FireRandomPattern", &RandomPattern::FireRandomPattern);
}

float RandomPattern::FireRandomPattern() {
    const auto& pattern = Engine::Random::Pick(_patternList);
    // An empty entry in the list counts as a pattern of no length.
    return pattern ? pattern->Fire() : 0;
}

void RandomPattern::EachFrame() {
    if (CountDown(_timeTillNextFire)) {
        const float seconds = FireRandomPattern();
        GameUtils::BroadcastMessageAfterDelay(*this, seconds, std::string(Events::kPatternComplete));
        // The wait covers both pattern and rest, 3 + 1 = 4 seconds for a pattern of 3, so that one
        // ends before the next begins. Calling FireRandomPattern directly leaves this timer as it
        // is and announces no end.
        _timeTillNextFire = seconds + _delayBetweenPatterns;
    }
}

void DismissBulletsWhenHit::Describe(Engine::Schema<DismissBulletsWhenHit>& schema) {
    schema.Operation("Events_BulletDealtDamage", &DismissBulletsWhenHit::Events_BulletDealtDamage);
}

void DismissBulletsWhenHit::Events_BulletDealtDamage() {
    GameUtils::Broadcast(Events::kClearBullets);
}

void DismissBulletsListener::Describe(Engine::Schema<DismissBulletsListener>& schema) {
    schema.Operation("Events_ClearBullets", &DismissBulletsListener::Events_ClearBullets);
}

void Destroy::Describe(Engine::Schema<Destroy>& schema) {
    schema.Field("destroyTime", &Destroy::_destroyTime).Operation("DestroyGameObject", &Destroy::DestroyGameObject);
}

void Destroy::FirstFrame() {
    // Zero means no time limit, rather than destruction at once.
    if (_destroyTime != 0) {
        CallLater(_destroyTime, &Destroy::DestroyGameObject);
    }
}

void DestroyOnDismissBullets::Describe(Engine::Schema<DestroyOnDismissBullets>& schema) {
    schema.Operation("Events_ClearBullets", &DestroyOnDismissBullets::Events_ClearBullets);
}

void DestroyOnGameOver::Describe(Engine::Schema<DestroyOnGameOver>& schema) {
    schema.Operation("Events_GameOver", &DestroyOnGameOver::Events_GameOver);
}

void DestroyWhenPatternComplete::Describe(Engine::Schema<DestroyWhenPatternComplete>& schema) {
    schema.Operation("Events_PatternComplete", &DestroyWhenPatternComplete::Events_PatternComplete);
}

}  // namespace ZorvikVune::Games::Rivizaru
