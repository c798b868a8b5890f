/*
 * Puts stars on the track in three ways: in rows ahead of the player, in sprays from burst walls,
 * and as a test pattern across the free arc. The generator waits out a delay, picks one safe angle
 * for a row, then lays its stars a short gap apart at that angle; the delay to the next row is
 * drawn with the last star. The tester lays its stars through the generator, while a spray uses
 * the pool that its wall was given.
 */
#include "games/tunnel/track/stars.h"

#include "engine/core/random.h"
#include "games/tunnel/countdown.h"
#include "games/tunnel/motion/tunnel_position.h"
#include "games/tunnel/player/speed_manager.h"
#include "games/tunnel/track/master_spawner.h"
#include "games/tunnel/track/safe_angles.h"

namespace ZorvikVune::Games::Rivizaru {
namespace {

constexpr float kStarRadius = 3.5f;
constexpr float kRowGapSeconds = 0.1f;
constexpr int kMostSprayedStars = 3;
constexpr float kTestIntervalSeconds = 0.2f;
constexpr float kTestStepDegrees = 10;

// Stops below speed 1, is 1 at exactly 1, and above that grows by half a star per unit: speed 2
// gives 2, speed 4 gives 3.
float StarsPerSecondAt(float masterSpeed) {
    if (masterSpeed < 1) {
        return 0;
    }
    return masterSpeed == 1 ? 1 : masterSpeed / 2 + 1;
}

}  // namespace

REGISTER_COMPONENT(TunnelStar);
REGISTER_COMPONENT(TunnelStarGenerator);
REGISTER_COMPONENT(StarSprayPattern);
REGISTER_COMPONENT(SafeAngleStarTester);

void TunnelStar::Describe(Engine::Schema<TunnelStar>& schema) {
    schema.Base<TunnelObject>().Field("points", &TunnelStar::_points).Field("energy", &TunnelStar::_energy);
}

void TunnelStar::SetCombo(int id, int count) {
    _comboId = id;
    _numCombo = count;
}

void TunnelStarGenerator::Describe(Engine::Schema<TunnelStarGenerator>& schema) {
    schema.Base<PickupGenerator>()
        .Field("starRecycler", &TunnelStarGenerator::_starRecycler)
        .Field("starVariance", &TunnelStarGenerator::_starVariance)
        .Field("maxStarCounter", &TunnelStarGenerator::_maxStarCounter)
        .Field("isSuperStar", &TunnelStarGenerator::_isSuperStar)
        .Operation("GenerateStar", &TunnelStarGenerator::GenerateStar)
        .Operation("GenerateStarTest", &TunnelStarGenerator::GenerateStarTest);
}

void TunnelStarGenerator::GenerateStar() {
    if (_speedManager->IsMoving()) {
        Lay(*_starRecycler, Supply::IfFree, _angle, kStarRadius);
    }
}

void TunnelStarGenerator::GenerateStarTest(float degrees) {
    Lay(*_starRecycler, Supply::Insist, degrees * Engine::kDegToRad, kStarRadius);
}

void TunnelStarGenerator::EachFrame() {
    if (!MaySpawn()) {
        return;
    }
    _starsPerSecond = StarsPerSecondAt(_speedManager->GetMasterSpeed());
    if (_speedManager->IsMoving()) {
        CountDown(_countdown);
    }
    if (_countdown <= 0 && _starsLeftInRow == 0 && _levelRate != 0) {
        BeginRow();
    }
    if (_starsLeftInRow > 0 && CountDown(_rowCountdown)) {
        ContinueRow();
    }
    // Read last, so a new rate takes effect in the next pass; since _levelRate starts at 0, the
    // first pass can't begin a row.
    _levelRate = _isSuperStar ? CurrentLevel().superStarSpawnRate : CurrentLevel().starSpawnRate;
}

void TunnelStarGenerator::BeginRow() {
    _angle = RandomSafeAngle();
    if (_masterSpawner->ComplexPatternLock()) {
        GenerateStar();
        _countdown = CalculateNewSpawnDelay();
    } else {
        // At least 1, since a row of 0 would never reach ContinueRow, which draws the next delay.
        _starsLeftInRow = std::max(_maxStarCounter, 1);
        _rowCountdown = kRowGapSeconds;
    }
}

void TunnelStarGenerator::ContinueRow() {
    // The count drops even if no star was laid, because the player stood still or the pool had
    // none, so a row still comes to its end.
    GenerateStar();
    _rowCountdown = kRowGapSeconds;
    if (--_starsLeftInRow == 0) {
        _countdown = CalculateNewSpawnDelay();
    }
}

// The level's rate is added to that of the speed, and the variance spreads around the result:
// rates of 2 and 2 with a variance of 0.2 give 0.25 seconds, plus or minus 0.1. A total of 0 gives
// 1 second and avoids the division.
float TunnelStarGenerator::CalculateNewSpawnDelay() const {
    const float rate = _starsPerSecond + _levelRate;
    return rate == 0 ? 1 : 1 / rate + _starVariance * (Engine::Random::Value() - 0.5f);
}

void StarSprayPattern::Describe(Engine::Schema<StarSprayPattern>& schema) {
    schema.Base<BulletPattern>()
        .Field("angleDelta", &StarSprayPattern::_angleDelta)
        .Field("starRecycler", &StarSprayPattern::_starRecycler)
        .Operation("ReleaseProjectiles", &StarSprayPattern::ReleaseProjectiles);
}

void StarSprayPattern::ReleaseProjectiles() {
    const TunnelObject& wall = ParentObject();
    const TunnelPosition from = wall.Position();
    for (int left = Engine::Random::Range(1, kMostSprayedStars + 1); left > 0; --left) {
        // A spray takes free stars only, so it may come out smaller than drawn, or empty.
        if (auto* star = _starRecycler ? _starRecycler->Spawn<TunnelStar>(false) : nullptr) {
            const float angle = from.angle - Engine::Random::Range(-_angleDelta, _angleDelta);
            // A wall at radius 2.75 puts them at 1.75; one at 0 would give -1, so they take 2
            // instead.
            star->Place(wall.CurrentTunnel(), {from.position, angle, from.radius == 0 ? 2 : from.radius - 1});
        }
    }
}

void SafeAngleStarTester::Describe(Engine::Schema<SafeAngleStarTester>& schema) {
    schema.Field("masterSpawner", &SafeAngleStarTester::_masterSpawner)
        .Field("starSpawner", &SafeAngleStarTester::_starSpawner)
        .Field("speedManager", &SafeAngleStarTester::_speedManager)
        .Field("myOffset", &SafeAngleStarTester::_myOffset)
        .Field("timer", &SafeAngleStarTester::_timer);
}

void SafeAngleStarTester::EachFrame() {
    if (!CountDown(_timer) || _speedManager->GetMasterSpeed() < 1) {
        return;
    }
    _timer = kTestIntervalSeconds;
    const SafeAngles safe = _masterSpawner->GetSafeAngles();
    // The bounds give just the width of the arc, and the offsets its start: with a width of 80,
    // eight stars stand at 0 to 70 degrees past the start.
    for (float degrees = 0; degrees < safe.maxAngle - safe.minAngle; degrees += kTestStepDegrees) {
        _starSpawner->GenerateStarTest(safe.offset + _myOffset + degrees);
    }
}

}  // namespace ZorvikVune::Games::Rivizaru
