/*
 * Plays the tunnel game's own scene and checks its rules for speed, score, clock, walls and the
 * end of a game. The fixture brings the scene past its start with an empty track. A test then
 * makes the stars, walls or pads it needs through the scene's spawners and managers, lets game
 * time run, and reads the outcome from the same components. Because time drives the results, the
 * lengths passed to RunSeconds are chosen to fall just before or after a moment that matters.
 */
#include "app/shell/flow/scene_flow_controller.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/device/analytics.h"
#include "engine/render/renderer.h"
#include "engine/ui/image.h"
#include "games/framework/game_state.h"
#include "games/framework/hud/hud_meters.h"
#include "games/framework/hud_connection.h"
#include "games/tunnel/flow/level_timer.h"
#include "games/tunnel/flow/qel_analytics.h"
#include "games/tunnel/player/player.h"
#include "games/tunnel/player/score_manager.h"
#include "games/tunnel/player/shockwave.h"
#include "games/tunnel/player/speed_manager.h"
#include "games/tunnel/track/master_spawner.h"
#include "games/tunnel/track/row_spawners.h"
#include "games/tunnel/track/safe_angles.h"
#include "games/tunnel/track/stars.h"
#include "games/tunnel/track/wall.h"
#include "games/tunnel/track/wall_spawners.h"
#include "tests/support/world_test.h"

namespace ZorvikVune::Games::Rivizaru {
namespace {

// The game's own scene with no HUD and no robot, just after the run-up, on a track that stays empty by itself. The
// player rides at angle 0.
class TunnelRun : public Testing::WorldTest {
protected:
    explicit TunnelRun(bool withHud = false) {
        // The core goes into the persistent scene, apart from the scenes loaded below. With a HUD,
        // the current game is set on the connection before the HUD's scene loads, and ~0u sets
        // every bit of the mask of elements to show.
        Engine::Object& core = Engine::Instantiate(world.Template("robot/connection/core"));
        core.MoveToScene(world.PersistentScene());
        if (withHud) {
            ZorvikVune::GameManagement::Game game;
            game.DisplayedHudElements = ~0u;
            core.Add<ZorvikVune::HudConnection>().SetCurrentGame(game);
            world.LoadScene("GameHUD");
        }
        world.LoadScene("Rivizaru");
        RunFrames(3);
        if (withHud) {
            At<ZorvikVune::UiContext>("Hud").Activate();  // As the flow does, once the HUD is in front.
        }
        // Default parameters leave the spawn weights without a choice to make, so the track stays
        // empty. They are set before the start event, ahead of the first chance to spawn.
        At<TunnelLevelManager>("Managers").SetParameters({});
        At<GameState>("Game").SendStartGameEvent();
        RunSeconds(3.1f);
    }

    SpeedManager& Speed() { return At<SpeedManager>("Managers"); }
    LevelTimer& Clock() { return At<LevelTimer>("LevelTimer"); }
    int Points() { return At<ScoreManager>("Managers").Score(); }
    float FieldOfView() { return At<Engine::Camera>("PlayerCamera/Lens").FieldOfView(); }

    // For a component that a test adds to the scene.
    template <class T>
    static void Set(Engine::Component& component, std::string_view field, T value) {
        // The field is found by its name in the type's reflection data, and T must be the field's
        // exact type, so callers spell out Engine::Ref or pass a float. A failed assertion leaves
        // this helper alone, and the test goes on, marked as failed.
        const Engine::FieldInfo* info = component.GetTypeInfo().FindField(field);
        T* slot = info ? info->As<T>(component) : nullptr;
        ASSERT_TRUE(slot) << field;
        *slot = std::move(value);
    }

    std::string Reported(const std::string& event, const std::string& property) {
        // Reads the latest event of that name, so one must have been sent before the call. Values
        // are reported as text, numbers too.
        return Engine::Use<Engine::Analytics>().Recent(event).back().at(property);
    }
};

// With the HUD, whose meter shows the wave's charge.
class TunnelRunWithHud : public TunnelRun {
protected:
    TunnelRunWithHud() : TunnelRun(true) {}

    bool SaysCharged() {
        return world.FindFirst<ZorvikVune::Ui::CollectibleMeter>()
            ->Owner()
            .Find("Meter")
            ->Require<Engine::Animator>()
            .GetBool("toggle");
    }
};

// A boost lasts 2.6 s from the last pad.
TEST_F(TunnelRun, PadsAddUpToTheTopSpeedForABoostsLengthAndAWallEndsTheBoost) {
    RunSeconds(3);
    // Each pad adds 1 to the cruising speed of 1, up to 3, so the third pad leaves the speed as it
    // was.
    for (const float speed : {2, 3, 3}) {
        Speed().HitSpeedPad();
        EXPECT_EQ(Speed().GetMasterSpeed(), speed);
    }
    // 2.5 s after the last pad the boost still holds, with the wide view and the camera's extra
    // pass. At 3.2 s it is past its 2.6 s and they are back to normal.
    RunSeconds(2.5f);
    EXPECT_EQ(FieldOfView(), 80);
    EXPECT_TRUE(At<Engine::Camera>("PlayerCamera/Lens").Pass());
    RunSeconds(0.7f);
    EXPECT_EQ(Speed().GetMasterSpeed(), 1);
    EXPECT_EQ(FieldOfView(), 65);
    EXPECT_FALSE(At<Engine::Camera>("PlayerCamera/Lens").Pass());

    Speed().HitSpeedPad();
    At<BasicWallSpawner>("Spawners").GenerateBasicWall(40);
    // 1.36 s is well inside the new boost, so a speed of 1 here is the wall's doing and not the
    // boost running out.
    RunSeconds(1.36f);
    EXPECT_EQ(Speed().GetMasterSpeed(), 1);
    EXPECT_FALSE(world.FindFirst<Wall>()->Owner().GetInChildren<Engine::Renderer>()->IsEnabled());
    // By now one boost has ended by time and one at a wall, and the moment when the second would
    // have run out has passed too. The sound must still have been posted just once.
    RunSeconds(3);
    EXPECT_EQ(Engine::Use<Engine::Audio>().TimesPosted("Play_tunnel_boost_end"), 1);
}

TEST_F(TunnelRun, TwentyStarsChargeAWaveThatBurstsWallsIntoStarsAndEachIsReportedOnce) {
    auto& shockwave = At<ShockwaveManager>("Managers");
    // The stars are laid at angle 0, where the player rides, so they are collected without
    // steering. The 21st is one more than a full charge needs.
    for (int star = 0; star < 21; ++star) {
        At<TunnelStarGenerator>("Spawners").GenerateStarTest(0);
        RunFrames(2);
    }
    // The stars are still on their way and the wave isn't charged, so this call must do nothing.
    // The energy of 100 below and the single wave in the report both depend on that.
    shockwave.FireShockwave();
    RunSeconds(3);
    // 21 stars at 5 points each. The energy stops at 100, whatever the extra star brings.
    EXPECT_EQ(Points(), 105);
    EXPECT_EQ(shockwave.Energy(), 100);

    At<BasicWallSpawner>("Spawners").GenerateHalfWall(10);
    shockwave.FireShockwave();
    RunSeconds(1.2f);
    EXPECT_EQ(shockwave.Energy(), 0);
    EXPECT_NEAR(world.FindAll<TunnelStar>().size(), 20, 10);

    At<QelGameResults>("Game").FinishGame();
    EXPECT_EQ(Reported("GameSessionFinished", "TotalStars"), "21");
    EXPECT_EQ(Reported("GameSessionFinished", "TotalShockwaves"), "1");
}

// A tap does nothing once the game is over, so the meter no longer asks for one.
TEST_F(TunnelRunWithHud, TheChargedMeterStopsAskingForATapWhenTheGameIsOver) {
    for (int star = 0; star < 20; ++star) {
        At<TunnelStarGenerator>("Spawners").GenerateStarTest(0);
        RunFrames(2);
    }
    RunSeconds(3);
    EXPECT_TRUE(SaysCharged());
    // Takes a minute off the clock, which runs it out and ends the game.
    Clock().AddTimeToNextLevel(-60);
    RunSeconds(1);
    EXPECT_FALSE(SaysCharged());
    // The charge is still there, so the meter went quiet because the game ended and not because
    // the wave was spent.
    EXPECT_EQ(At<ShockwaveManager>("Managers").Energy(), 100);
}

TEST_F(TunnelRun, AWholeSpiralPaysAComboAndItsStarsForgetItWhenReused) {
    At<ComplexPatternSpawner>("Spawners").StartStarSpawnPattern(0);
    for (int frame = 0; frame < 7 * Engine::Time::kFramesPerSecond; ++frame) {
        RunFrames();
        for (TunnelStar* star : world.FindAll<TunnelStar>()) {
            // Pulls the spiral's stars to the player's angle in each frame, so that none is
            // missed. One miss would cost the combo.
            star->SetTargetAngle(0);
        }
    }
    // Ten stars at 5 points, plus 50 for the whole pattern.
    EXPECT_EQ(Points(), 10 * 5 + 50);

    At<TunnelStarGenerator>("Spawners").GenerateStarTest(0);
    // An id of 0 stands for no combo. A star that kept its old id would count towards a spiral
    // that is already over.
    EXPECT_EQ(world.FindFirst<TunnelStar>()->ComboId(), 0);
}

TEST_F(TunnelRun, NoWallStandsInThePatternsFreeArc) {
    using Level = TunnelLevelManager::Level;
    auto& master = At<MasterSpawner>("Spawners");
    // One weight is set at a time, so the wall that appears comes from the kind of pattern under
    // test.
    for (float Level::*weight :
         {&Level::wallSpawnRate, &Level::oppSpawnRate, &Level::halvesSpawnRate, &Level::openSpawnRate}) {
        Level level;
        level.*weight = 1;
        At<TunnelLevelManager>("Managers").SetParameters(level);
        // Stops at the first frame with a wall, so that the free arc read next is the one this
        // wall was laid for. The limit of 300 frames turns a missing wall into a failure.
        for (int frame = 0; frame < 300 && !world.FindFirst<Wall>(); ++frame) {
            RunFrames();
        }
        ASSERT_TRUE(world.FindFirst<Wall>());
        const SafeAngles safe = master.GetSafeAngles();
        for (const Wall* wall : world.FindAll<Wall>()) {
            const float degrees = wall->Owner().Require<TunnelObject>().TargetAngle() * Engine::kRadToDeg;
            // Measured from the middle of the arc. With an offset of 100 and a maxAngle of 30 the
            // middle is 115, and a wall has to be more than 15 + 19 = 34 degrees from it, which
            // leaves room for the wall's own width.
            EXPECT_GT(std::abs(Engine::DeltaAngle(safe.offset + safe.maxAngle / 2, degrees)), safe.maxAngle / 2 + 19);
        }
        At<TunnelLevelManager>("Managers").SetParameters({});
        // Lets the old walls pass before the next kind. One left over would end the wait above at
        // once and be held against a newer arc.
        RunSeconds(6);
    }
}

TEST_F(TunnelRun, APauseHoldsTheClockAndMovingWalls) {
    At<BasicWallSpawner>("Spawners").GenerateMovingWall(0);
    RunFrames(5);
    const TunnelObject& wall = world.FindFirst<MovingWall>()->Body();
    // Both values are compared exactly after the pause, as even one frame's progress would be an
    // error.
    const auto before = std::pair(wall.Position(), Clock().TrueTimer());
    At<GameState>("Game").SendPauseGameEvent();
    RunSeconds(1);
    EXPECT_EQ(std::pair(wall.Position(), Clock().TrueTimer()), before);
}

TEST_F(TunnelRun, TimeLeftAtTheGatePaysPointsAndHalfOfItIsCarriedOver) {
    const float levelSeconds = Clock().LevelSeconds();
    // Runs the clock down to 17.9 s, a fraction that shows the rounding: 17 points are paid, and
    // 17.9 / 2 = 8.95 carries over as 8.
    RunSeconds(Clock().TrueTimer() - 17.9f);
    At<Player>("Player").SetLevelEnd(true);
    RunSeconds(3.9f);
    EXPECT_EQ(Points(), 17);
    EXPECT_EQ(Speed().GetMasterSpeed(), 0);

    RunSeconds(10);
    // Half of the 17.9 s that were left, in whole seconds, on top of the next level's own, which is shorter.
    constexpr float kHalfOfWhatWasLeft = 8;
    const float carried = Clock().TrueTimer();
    // Exact, because the new level's clock hasn't begun to run. The 1.2 s further down take it
    // just past that start.
    EXPECT_EQ(carried, Clock().LevelSeconds() + kHalfOfWhatWasLeft);
    EXPECT_LT(Clock().LevelSeconds(), levelSeconds);
    EXPECT_EQ(Reported("LevelResult", "Level"), "1");
    RunSeconds(1.2f);
    EXPECT_NEAR(Clock().TrueTimer(), carried - 1.1f, 0.1f);
    EXPECT_TRUE(Speed().IsMoving());
}

TEST_F(TunnelRun, TheFirstGateCanBeReachedWithAPadEveryThreeSeconds) {
    // Of each 3 s, 2.6 are at speed 2 and 0.4 at speed 1, which makes 5.6 s of course. The 87 s to
    // the gate then take about 47 s, within the 60 s played here.
    for (int pad = 0; pad < 20; ++pad) {
        Speed().HitSpeedPad();
        RunSeconds(3);
    }
    EXPECT_EQ(At<TunnelLevelManager>("Managers").CurrentLevel(), 1);
    EXPECT_GT(Clock().TrueTimer(), 0);
}

// The course is the level's 90 s at cruising speed, less the 3 s in which its gate comes down the tube.
TEST_F(TunnelRun, TheBarOfTheCourseFillsAtTheCraftsSpeedAndIsFullAsTheGateComes) {
    const auto done = [&] { return At<Engine::Image>("Course/Track/Fill").FillAmount(); };
    RunSeconds(8.6f);
    EXPECT_NEAR(done(), 0.1f, 0.005f);
    Speed().HitSpeedPad();
    RunSeconds(1.5f);
    // At speed 2, 1.5 s cover 3 s of the course, or 3 / 87 = 0.034 of the bar.
    EXPECT_NEAR(done(), 0.1f + 2 * 1.5f / 87, 0.005f);
    EXPECT_FALSE(At<Engine::Animator>("Course/Flag").GetBool("near"));

    while (!world.FindFirst<Checkpoint>()) {
        Speed().HitSpeedPad();
        RunSeconds(3);
    }
    EXPECT_EQ(done(), 1);
    EXPECT_TRUE(At<Engine::Animator>("Course/Flag").GetBool("near"));
}

TEST_F(TunnelRun, SteeringOntoAPadOrAWallAfterGameOverDoesNotSetTheCraftGoingAgain) {
    Clock().AddTimeToNextLevel(-60);
    RunFrames(2);
    // During play a pad raises the speed and a wall sets it to 1, so either could start a stopped
    // craft.
    for (const auto touch : {&SpeedManager::HitSpeedPad, &SpeedManager::HitWall}) {
        (Speed().*touch)();
        EXPECT_EQ(Speed().GetMasterSpeed(), 0);
    }
}

TEST_F(TunnelRun, SpareSpawnersLayTheirRowsAndTheTesterLinesTheFreeArcWithStars) {
    Engine::Object& spares = Engine::CreateObject("Spares");
    auto& fan = spares.Add<OpeningPatternSpawner>();
    auto& pair = spares.Add<OppositePatternSpawner>();
    // The casts give both spawners one type, which the braced list needs. These components aren't
    // loaded from the scene's data, so their references are filled in here before they are used.
    for (RowSpawner* spawner : {static_cast<RowSpawner*>(&fan), static_cast<RowSpawner*>(&pair)}) {
        Set<Engine::Ref<ComponentPool>>(*spawner, "wallRecycler", At<ComponentPool>("Pools/Walls"));
        Set<Engine::Ref<Tunnel>>(*spawner, "targetTunnel", At<Tunnel>("TestTunnel"));
        Set<Engine::Ref<Player>>(*spawner, "targetPlayer", At<Player>("Player"));
    }
    auto& tester = spares.Add<SafeAngleStarTester>();
    Set<Engine::Ref<MasterSpawner>>(tester, "masterSpawner", At<MasterSpawner>("Spawners"));
    Set<Engine::Ref<TunnelStarGenerator>>(tester, "starSpawner", At<TunnelStarGenerator>("Spawners"));
    Set<Engine::Ref<SpeedManager>>(tester, "speedManager", Speed());
    Set(tester, "myOffset", 5.0f);
    Set(tester, "timer", 0.1f);
    auto& angles = spares.Add<SpawnAngleManager>();
    Set(angles, "timer", 0.5f);

    const auto wallAngles = [&] {
        std::vector<float> degrees;
        for (const Wall* wall : world.FindAll<Wall>()) {
            degrees.push_back(wall->Owner().Require<TunnelObject>().TargetAngle() * Engine::kRadToDeg);
        }
        std::ranges::sort(degrees);
        return degrees;
    };
    fan.GenerateWall();
    const std::vector<float> fanned = wallAngles();
    ASSERT_EQ(fanned.size(), 13u);
    for (const float degrees : fanned) {
        // The remainder is taken to the nearest multiple of 20, so 19.999 gives -0.001 and passes,
        // where a plain modulo would give 19.999.
        EXPECT_NEAR(std::remainder(degrees - fanned.front(), 20.0f), 0, 0.01f);
    }
    pair.GenerateWall();
    EXPECT_EQ(wallAngles().size(), 15u);

    // The order is least angle, greatest angle, offset. The second set, {10, 20, 90}, therefore
    // allows 90 + 10 to 90 + 20 degrees, with 0.1 to spare for rounding.
    At<MasterSpawner>("Spawners").SetSafeAngles({0, 30, 100});
    angles.SetSafeAngles({10, 20, 90});
    angles.SelectNewAngle();
    EXPECT_THAT(angles.MasterAngle() * Engine::kRadToDeg, testing::AllOf(testing::Ge(99.9f), testing::Le(110.1f)));
    RunSeconds(0.8f);
    // The manager's own timer of 0.5 s has run out by now, which opens its free arc to the full
    // circle.
    EXPECT_EQ(angles.GetSafeAngles().maxAngle, 360);
    std::map<float, int> stars;
    for (const TunnelStar* star : world.FindAll<TunnelStar>()) {
        // Rounded to whole degrees, so that stars in one line share a key in spite of float error.
        ++stars[std::round(star->TargetAngle() * Engine::kRadToDeg)];
    }
    // The arc runs from 100 to 130. With myOffset at 5 the lines start at 105 and end at 125, ten
    // degrees apart.
    EXPECT_THAT(stars, testing::ElementsAre(std::pair(105, 4), std::pair(115, 4), std::pair(125, 4)));
}

}  // namespace
}  // namespace ZorvikVune::Games::Rivizaru
