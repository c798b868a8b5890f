/*
 * Builds wall patterns ahead of the player from pooled rings, walls and stars. The basic spawner
 * lays a whole pattern in one call and records the delay that goes with it. The complex spawner
 * keeps a pointer to the current step: a Start call sets the pattern's values and runs the first
 * step, then EachFrame repeats it on a timer that follows the master speed, until GoOnAfter has
 * counted the last one and clears the pointer. That pointer also serves as the lock that shows a
 * pattern is being built.
 */
#include "games/tunnel/track/wall_spawners.h"

#include "engine/core/random.h"
#include "engine/render/renderer.h"
#include "games/tunnel/countdown.h"
#include "games/tunnel/motion/tunnel_object.h"
#include "games/tunnel/player/speed_manager.h"
#include "games/tunnel/track/stars.h"
#include "games/tunnel/track/wall.h"

namespace ZorvikVune::Games::Rivizaru {
namespace {

using Engine::kDegToRad;

constexpr float kWallRadius = 2.75f;

// The stars of a pattern fall to the wall from here.
constexpr float kRaisedRadius = 2;

// Ids start at 1 because 0 marks a star without a pattern.
constexpr int kComboIdLimit = 100'000'000;
constexpr float kSpiralStepSeconds = 0.2f;
constexpr float kSlalomStepSeconds = 0.4f;
constexpr float kSpinnerStepSeconds = 0.2f;

// A slalom gate's walls stand this far to either side of its star.
constexpr float kGateHalfWidthRadians = 35 * kDegToRad;
constexpr float kSlalomSwingRadians = 30 * kDegToRad;

void ChangeColor(Engine::Object& object, Engine::Color color) {
    if (auto* renderer = object.GetInChildren<Engine::Renderer>()) {
        renderer->SetMaterialColor(color);
    }
}

}  // namespace

REGISTER_COMPONENT(BasicWallSpawner);
REGISTER_COMPONENT(ComplexPatternSpawner);

void PatternSpawner::Describe(Engine::Schema<PatternSpawner>& schema) {
    schema.Base<TrackSpawner>()
        .Field("wallRecycler", &PatternSpawner::_wallRecycler)
        .Field("ringRecycler", &PatternSpawner::_ringRecycler)
        .Field("starRecycler", &PatternSpawner::_starRecycler)
        .Field("speedManager", &PatternSpawner::_speedManager)
        .Field("vuneOrange", &PatternSpawner::_vuneOrange)
        .Field("vuneGunmetal", &PatternSpawner::_vuneGunmetal);
}

void PatternSpawner::CreateRing(float radians, Engine::Color color) const {
    if (TunnelObject* ring = Lay(*_ringRecycler, Supply::Insist, radians, 0)) {
        // The renderer is looked up from the ring's first child, so a pooled ring must have one.
        ChangeColor(ring->Owner().Child(0), color);
    }
}

void PatternSpawner::CreateWall(float radians, Engine::Color color) const {
    if (TunnelObject* wall = LayWall(*_wallRecycler, radians)) {
        ChangeColor(wall->Owner(), color);
    }
}

TunnelObject* PatternSpawner::LayWall(ComponentPool& pool, float radians) const {
    TunnelObject* wall = Lay(pool, Supply::Insist, radians, kWallRadius);
    if (wall) {
        // Without this pool the wall would burst into no stars.
        wall->Owner().Require<StarSprayPattern>().SetStarRecycler(_starRecycler);
    }
    return wall;
}

void BasicWallSpawner::Describe(Engine::Schema<BasicWallSpawner>& schema) {
    schema.Base<PatternSpawner>()
        .Field("movingWallRecycler", &BasicWallSpawner::_movingWallRecycler)
        .Field("basicWallDelay", &BasicWallSpawner::_basicWallDelay)
        .Field("movingWallDelay", &BasicWallSpawner::_movingWallDelay)
        .Field("oppositesWallDelay", &BasicWallSpawner::_oppositesWallDelay)
        .Field("halfWallDelay", &BasicWallSpawner::_halfWallDelay)
        .Field("threeFourthsWallDelay", &BasicWallSpawner::_threeFourthsWallDelay)
        .Field("vuneBlue", &BasicWallSpawner::_vuneBlue)
        .Field("vunePurple", &BasicWallSpawner::_vunePurple)
        .Field("vunePink", &BasicWallSpawner::_vunePink)
        .Operation("GenerateBasicWall", &BasicWallSpawner::GenerateBasicWall)
        .Operation("GenerateOppositeWall", &BasicWallSpawner::GenerateOppositeWall)
        .Operation("GenerateMovingWall", &BasicWallSpawner::GenerateMovingWall)
        .Operation("GenerateHalfWall", &BasicWallSpawner::GenerateHalfWall)
        .Operation("GenerateThreeFourthsWall", &BasicWallSpawner::GenerateThreeFourthsWall);
}

// Lays one wall 40 degrees before the given angle, so 90 puts it at 50. With no ring free it
// builds nothing, yet still sets the delay.
void BasicWallSpawner::GenerateBasicWall(float degrees) {
    if (_ringRecycler->CanSpawn()) {
        CreateRow(degrees - 40, 0, 1, _vuneBlue);
    }
    _nextSpawnTime = _basicWallDelay;
}

void BasicWallSpawner::GenerateOppositeWall(float degrees) {
    if (_ringRecycler->CanSpawn()) {
        CreateRow(degrees - 30, 180, 2, _vuneOrange);
    }
    _nextSpawnTime = _oppositesWallDelay;
}

void BasicWallSpawner::GenerateMovingWall(float degrees) {
    // The ring is checked before the wall is taken, so no moving wall is laid while its ring would
    // have to come from those in play.
    if (TunnelObject* wall = _ringRecycler->CanSpawn() ? LayWall(*_movingWallRecycler, degrees * kDegToRad) : nullptr) {
        wall->Owner().Require<MovingWall>().SetSpeedManager(_speedManager);
        CreateRing(0, _vuneGunmetal);
    }
    _nextSpawnTime = _movingWallDelay;
}

// Ten walls 18 degrees apart run from 170 to 332 degrees past the given angle. There is no ring
// check here: pieces in play are taken back if the pools run short.
void BasicWallSpawner::GenerateHalfWall(float degrees) {
    CreateRow(degrees + 170, 18, 10, _vunePink);
    _nextSpawnTime = _halfWallDelay;
}

// Fifteen walls 20 degrees apart run from 50 to 330 degrees past the given angle, leaving the free
// arc between the last and the first.
void BasicWallSpawner::GenerateThreeFourthsWall(float degrees) {
    CreateRow(degrees + 50, 20, 15, _vunePurple);
    _nextSpawnTime = _threeFourthsWallDelay;
}

void BasicWallSpawner::CreateRow(float firstDegrees, float stepDegrees, int count, Engine::Color color) const {
    CreateRing(0, color);
    for (int i = 0; i < count; ++i) {
        CreateWall((firstDegrees + stepDegrees * static_cast<float>(i)) * kDegToRad, color);
    }
}

void ComplexPatternSpawner::Describe(Engine::Schema<ComplexPatternSpawner>& schema) {
    schema.Base<PatternSpawner>()
        .Pausable()
        .Field("vuneYellow", &ComplexPatternSpawner::_vuneYellow)
        .Operation("StartStarSpawnPattern", &ComplexPatternSpawner::StartStarSpawnPattern)
        .Operation("StartSlalomSpawnPattern", &ComplexPatternSpawner::StartSlalomSpawnPattern)
        .Operation("StartOppositeSpinner", &ComplexPatternSpawner::StartOppositeSpinner)
        .Operation("Interupt", &ComplexPatternSpawner::Interupt);
}

void ComplexPatternSpawner::StartStarSpawnPattern(float degrees) {
    _currentComboId = Engine::Random::Range(1, kComboIdLimit);
    _angleDelta = 36;
    Start(&ComplexPatternSpawner::SpawnStarSpiral, 10, degrees, 4);
}

void ComplexPatternSpawner::StartSlalomSpawnPattern(float degrees) {
    _currentComboId = Engine::Random::Range(1, kComboIdLimit);
    _levelManagerOffset = -110;
    // The offset and combo id have to be set before this call, as Start lays the first gate at
    // once.
    Start(&ComplexPatternSpawner::SpawnSlalom, 7, degrees, 6);
}

// Ten steps make nine turns of 22.5 degrees, so the last pair stands 202.5 degrees on from the
// first.
void ComplexPatternSpawner::StartOppositeSpinner(float degrees) {
    _levelManagerOffset = -50;
    _angleDelta = 22.5f;
    Start(&ComplexPatternSpawner::OppositeSpinner, 10, degrees, 5);
}

// The steps keep their distance along the track at any speed.
void ComplexPatternSpawner::EachFrame() {
    // At master speed 2 the timer runs in real time, at 4 twice as fast, and at 0 the pattern
    // waits.
    if (_step && CountDown(_stepTimer, _speedManager->GetMasterSpeed() / 2)) {
        (this->*_step)();
    }
}

void ComplexPatternSpawner::Start(Step step, int steps, float degrees, float nextSpawnDelay) {
    _step = step;
    _steps = steps;
    _stepsDone = 0;
    _angle = degrees * kDegToRad;
    _nextSpawnDelay = nextSpawnDelay;
    (this->*_step)();
}

void ComplexPatternSpawner::SpawnStarSpiral() {
    CreateStar(0);
    if (GoOnAfter(kSpiralStepSeconds)) {
        _angle += _angleDelta * kDegToRad;
    }
}

// Gates on alternate sides, with a lone star between each two.
void ComplexPatternSpawner::SpawnSlalom() {
    // Steps 0 and 1 give -1, steps 2 and 3 give 1, and so on, so a gate and the lone star after it
    // share a value.
    const float side = _stepsDone / 2 % 2 == 0 ? -1 : 1;
    const float halfWidth = side * kGateHalfWidthRadians;
    const float swing = side * kSlalomSwingRadians;
    if (_stepsDone % 2 == 1) {
        // For side 1 this is 30 - 35 = -5 degrees, just over towards the next gate.
        CreateStar(swing - halfWidth);
    } else {
        // The gates are tuned to this second conversion, which leaves their inner walls nearly in line.
        const float inner = swing * kDegToRad;
        // The inner offset comes to about 0.5 degrees, so for side 1 the walls stand at 0.5 and
        // 70.5, with the star midway at 35.5.
        CreateRing(Radians(inner), _vuneGunmetal);
        CreateWall(Radians(inner), _vuneGunmetal);
        // CreateStar applies Radians itself, so it takes the bare offset, unlike the walls.
        CreateStar(inner + halfWidth);
        CreateWall(Radians(inner + 2 * halfWidth), _vuneGunmetal);
    }
    GoOnAfter(kSlalomStepSeconds);
}

void ComplexPatternSpawner::OppositeSpinner() {
    const Engine::Color color = _stepsDone % 2 == 1 ? _vuneYellow : _vuneOrange;
    CreateRing(Radians(0), color);
    CreateWall(Radians(0), color);
    CreateWall(Radians(Engine::kPi), color);
    // The last step neither turns nor counts, so a spinner that runs to its end adds 9 to the
    // counter.
    if (GoOnAfter(kSpinnerStepSeconds)) {
        _angle += _angleDelta * kDegToRad;
        ++_complexCounter;
    }
}

// Clearing _step is what ends the pattern: EachFrame then has nothing to call, and the lock reads
// false.
bool ComplexPatternSpawner::GoOnAfter(float seconds) {
    _stepTimer = seconds;
    if (++_stepsDone >= _steps) {
        _step = nullptr;
    }
    return ComplexLock();
}

// A slalom started at 200 degrees, with its offset of -110, is laid around 90.
float ComplexPatternSpawner::Radians(float offset) const {
    return _angle + offset + _levelManagerOffset * kDegToRad;
}

void ComplexPatternSpawner::CreateStar(float offset) const {
    if (TunnelObject* star = Lay(*_starRecycler, Supply::Insist, Radians(offset), kRaisedRadius)) {
        // The step count serves as the number of stars because both star patterns lay one star in
        // each step.
        star->Owner().Require<TunnelStar>().SetCombo(_currentComboId, _steps);
    }
}

}  // namespace ZorvikVune::Games::Rivizaru
