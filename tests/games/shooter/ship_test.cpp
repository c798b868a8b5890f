/*
 * Checks the player's ship: steering by a robot's tilt, shots, power-ups, damage, wingmen, pulse
 * bombs and the robot's light. The fixture begins with an empty level and the guns off, so a test
 * that counts shots must first broadcast kActivateWeapon, and one that needs an enemy sends it in.
 * Tests place the ship directly or tilt a simulated robot, let time pass, and then read pools,
 * health, HUD texts or the robot's state.
 */
#include <set>

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/render/sprite_renderer.h"
#include "games/shooter/backdrop/speed_controller.h"
#include "games/shooter/ship/ship_refits.h"
#include "tests/games/shooter/shooter_test.h"

namespace VozarIzudo {
namespace {

class ShipTest : public ShooterTest {
protected:
    ShipTest() { StartEmpty(); }

    // How many bolts and mines the ship lets go in that time.
    std::pair<int, int> Fired(float seconds) {
        // Holds the copies seen active at the last look, so a bolt that flies for thirty frames is
        // counted once. It starts empty, so copies already flying when the call begins are counted
        // too.
        std::set<const Object*> inPlay;
        std::pair<int, int> fired;
        for (const double end = Engine::Time::Now() + seconds; Engine::Time::Now() < end;) {
            RunFrames();
            // Only these two pools are watched; big bolts are not counted.
            for (const auto& [pool, count] :
                 {std::pair{"Pools/Bolt", &fired.first}, {"Pools/ShipMine", &fired.second}}) {
                for (const auto& copy : At(pool).Children()) {
                    *count += copy->IsActive() && inPlay.insert(copy.get()).second;
                    // A pool hands the same copy out again, so a copy that has gone back must be
                    // forgotten or its next shot would be missed.
                    if (!copy->IsActive()) {
                        inPlay.erase(copy.get());
                    }
                }
            }
        }
        return fired;
    }
};

// A level robot holds it a little below the middle. Its room keeps clear of the score and of the picture that says to
// tilt at the top, and short enough of the bottom and the sides that its flame and wings stay in view.
TEST_F(ShipTest, ItFollowsTheTiltOfEveryModelUpToTheEdgeAndStopsUnderTheScoreAndWholeInView) {
    const float left = ViewportToWorld({0, 0}).x;
    const float right = ViewportToWorld({1, 1}).x;
    for (const char* robot : {kVune, kJexo, kJexoPlus, kDwixPlus}) {
        ASSERT_TRUE(Connect(robot));
        // Each row pairs a tilt, sideways first, with the place it leads to. A tilt of 15 goes
        // half way from rest to the edge: 2.29 / 2 = 1.145 sideways, and (-0.78 - 4.095) / 2 =
        // -2.4375 down. A tilt of 60 is beyond the range and must stop at the edge.
        for (const auto& [tilt, place] : {std::pair<Vec2, Vec2>{{0, 0}, {0, -0.78f}},
                                          {{15, 0}, {1.145f, -0.78f}},
                                          {{0, -15}, {0, -2.4375f}},
                                          {{-60, 0}, {-2.29f, -0.78f}},
                                          {{60, 0}, {2.29f, -0.78f}},
                                          {{0, 60}, {0, 2.215f}},
                                          {{0, -60}, {0, -4.095f}}}) {
            // The simulation takes the forward tilt first, so the two parts are passed in reverse.
            Simulation::Tilt(robot, tilt.y, tilt.x);
            RunSeconds(1.5f);
            EXPECT_LT(glm::distance(Ship().Owner().Position2D(), place), 0.05f)
                << robot << " " << tilt.x << " " << tilt.y;
            const Engine::Box drawn = Ship().Owner().Require<Engine::SpriteRenderer>().Bounds();
            EXPECT_GT(drawn.min.x, left) << robot << " " << tilt.x;
            EXPECT_LT(drawn.max.x, right) << robot << " " << tilt.x;
        }
        EXPECT_FALSE(Robot(robot).stabilization);
        // Each robot is put away before the next one connects, so that only one steers at a time.
        Manager::Instance()->PutAwayAll();
        RunSeconds(2);
    }
}

TEST_F(ShipTest, AShieldFlashesTheRobotFourTimesAndDeathDoesNotLeaveItDark) {
    ASSERT_TRUE(Connect(kVune));
    int flashes = 0;
    Collect("Shield");
    bool wasLit = false;
    for (int frame = 0; frame < 150; ++frame) {
        RunFrames();
        const auto light = Robot(kVune).light;
        const bool lit = light.blue > 0 && light.red == 0;
        // Counts only the change from unlit to blue, so a flash that lasts several frames adds
        // one.
        flashes += lit && !wasLit;
        wasLit = lit;
    }
    EXPECT_EQ(flashes, 4);

    const auto usual = Robot(kVune).light;
    Collect("Armor");
    RunSeconds(0.3f);
    // Makes sure that death falls in the middle of a flash; otherwise finding the usual light
    // afterwards would prove nothing.
    ASSERT_NE(Robot(kVune).light, usual);
    Ship().TakeDamage(1000);
    RunSeconds(0.5f);
    EXPECT_EQ(Robot(kVune).light, usual);
}

TEST_F(ShipTest, PowerUpsClimbAndCrossTheTwoLadders) {
    struct Step {
        const char* powerUp;
        int boltsPerSecond;
        int bigBoltsPerSecond;
    };
    Broadcast(Message::kActivateWeapon);
    // The first row gives the rate before any Spread or Intensity: 6 bolts a second. Intensity
    // climbs until big bolts replace the bolts, and one more changes nothing. The last Spread
    // crosses back to bolts, at 30 a second.
    for (const auto& [powerUp, bolts, bigBolts] : {Step{"Armor", 6, 0},
                                                   {"Spread", 12, 0},
                                                   {"Intensity", 12, 0},
                                                   {"Intensity", 18, 0},
                                                   {"Intensity", 0, 3},
                                                   {"Intensity", 0, 3},
                                                   {"Spread", 30, 0}}) {
        Collect(powerUp);
        RunSeconds(2);
        // Shots from the earlier fit-out are sent back first, so that the count holds only what
        // the next 20 frames fire.
        for (const char* pool : {"Pools/Bolt", "Pools/BigBolt"}) {
            for (auto* bullet : At(pool).GetAllInChildren<PoolEntity>()) {
                bullet->ReturnToPool();
            }
        }
        RunFrames(20);
        // 20 frames are a third of a second, so ten bolts in play stand for 30 a second.
        EXPECT_EQ(InPlay("Bolt") * 3, bolts) << powerUp;
        EXPECT_EQ(InPlay("BigBolt") * 3, bigBolts) << powerUp;
    }
}

TEST_F(ShipTest, MinesComeWithEveryFifthShotAndEveryFourthOnceTakenAgain) {
    Broadcast(Message::kActivateWeapon);
    // Before the power-up is taken, shots bring no mines.
    EXPECT_EQ(Fired(2).second, 0);
    for (const int interval : {5, 4}) {
        Collect("Mines");
        const auto [bolts, mines] = Fired(20);
        // Keeps the next check from passing on a ship that hardly fires. At the basic 6 bolts a
        // second, 20 seconds give about 120 bolts, and so about 24 mines at every fifth shot and
        // 30 at every fourth.
        EXPECT_GT(bolts, 100);
        // One mine more or less is allowed, since the stretch can begin or end between two mines.
        EXPECT_NEAR(mines, bolts / interval, 1) << interval;
    }
}

TEST_F(ShipTest, TheShieldGoesFirstAndEachQuarterOfArmorCostsAWeaponLevel) {
    for (const char* powerUp : {"Spread", "Spread", "Spread", "Shield"}) {
        Collect(powerUp);
    }
    const MessageCounter shakes(Message::kTriggerShake);
    // A single hit has to use up the shield and carry the rest over to the armor, still without a
    // shake.
    Ship().TakeDamage(230);
    EXPECT_EQ(Ship().Health().Armor(), 110);
    EXPECT_EQ(shakes.count, 0);
    Ship().TakeDamage(45);
    EXPECT_EQ(shakes.count, 2);
    EXPECT_EQ(At<ShipWeapons>("Ship").GetFitOut().shotPower, 1);

    const MessageCounter deaths(Message::kGameOver);
    Ship().TakeDamage(500);
    Ship().TakeDamage(500);
    EXPECT_EQ(deaths.count, 1);
}

TEST_F(ShipTest, APulseBombHurtsAllInViewAndClearsTheirFireButNotInAPause) {
    ASSERT_TRUE(Connect(kVune));
    RunSeconds(1);
    Collect("Wingmen");
    Collect("PulseBomb");
    RunSeconds(1);
    // Only one kind of special weapon is held at a time, so taking the bomb sent the wingmen off.
    EXPECT_FALSE(At<ShipRefits>("Ship").HasWingmen());
    auto& bomber = Send("Bomber", {2, 3}).Require<NonPlayerActor>();
    // Shots must be in play now, or finding none after the bomb would mean nothing.
    ASSERT_EQ(InPlay("Shot"), 3);

    Game().Owner().GetScene()->SetPaused(true);
    Simulation::Shake(kVune);
    RunSeconds(0.5f);
    // The shake in the pause must not spend the bomb.
    EXPECT_EQ(At<ShipRefits>("Ship").AvailablePulseBombs(), 1);

    Game().Owner().GetScene()->SetPaused(false);
    Simulation::Shake(kVune);
    RunSeconds(0.2f);
    // One bomb takes 300 of the bomber's 900, so it survives and its health can still be read.
    EXPECT_EQ(bomber.Health(), 900 - 300);
    EXPECT_EQ(InPlay("Shot"), 0);
}

// The label at the top says what a shake or a tap would use; one that finds nothing says so with a sound and a flash,
// and so does one with wingmen that were all shot down.
TEST_F(ShipTest, TheLabelSaysWhichSpecialWeaponIsHeldAndATapWithNoneSaysSo) {
    // Both signs pass quickly, so this is asked two frames after a tap.
    const auto nothingToUse = [&] {
        return At<Engine::Animator>("Gauge/Special").CurrentState().name == "NothingToUse" &&
               Engine::Use<Engine::Audio>().IsPlaying(Engine::SoundEvent("PLAY_SHOOTER_NOTHING"));
    };
    EXPECT_TRUE(ComesToShow("No special weapon", 0.5f));
    Tap();
    RunFrames(2);
    EXPECT_TRUE(nothingToUse());

    // Lets the flash and the sound run out, so that the later check for their absence is about the
    // tap that used a bomb.
    RunSeconds(1);
    Collect("PulseBomb");
    Collect("PulseBomb");
    EXPECT_TRUE(ComesToShow("Bombs: 2", 0.5f));
    Tap();
    EXPECT_TRUE(ComesToShow("Bombs: 1", 0.5f));
    EXPECT_FALSE(nothingToUse());

    Collect("Wingmen");
    EXPECT_TRUE(ComesToShow("Wingmen", 0.5f));
    for (const char* wingman : {"LeftWingman", "RightWingman"}) {
        At<Wingman>(wingman).TakeDamage(1000);
    }
    // One bomb was left when the wingmen were taken. It does not come back once they are lost.
    EXPECT_TRUE(ComesToShow("No special weapon", 0.5f));
    Tap();
    RunFrames(2);
    EXPECT_TRUE(nothingToUse());
}

TEST_F(ShipTest, ATapTurnsTheWingmenRound) {
    // With the ship at the origin, a wingman's position is also its offset from the ship.
    Ship().Owner().SetPosition2D({0, 0});
    Collect("Wingmen");
    RunSeconds(1);
    EXPECT_GT(At("LeftWingman").Up().y, 0.99f);
    Tap();
    RunSeconds(0.5f);
    EXPECT_LT(At("LeftWingman").Up().y, -0.99f);
    // Turning round also moves the wingmen to stations behind the ship.
    EXPECT_LT(At("RightWingman").Position().y, -0.5f);
}

// Beside a ship in a corner, its stations lie past the edges, and the wingmen stop short of them.
TEST_F(ShipTest, WingmenKeepWholeInViewBesideAShipInACorner) {
    const Engine::Box view{ViewportToWorld({0, 0}), ViewportToWorld({1, 1})};
    Collect("Wingmen");
    // These are about the limits of the ship's room that the tilt test finds: 2.29 to the sides,
    // -4.095 below and 2.215 above.
    for (const Vec2& corner : {Vec2(-2.29f, -4.1f), Vec2(2.29f, -4.1f), Vec2(-2.29f, 2.2f), Vec2(2.29f, 2.2f)}) {
        for (int facing = 0; facing < 2; ++facing) {
            Ship().Owner().SetPosition2D(corner);
            // Two taps in each corner show the wingmen facing both ways.
            Tap();
            RunSeconds(1);
            for (const char* wingman : {"LeftWingman", "RightWingman"}) {
                const Engine::Box drawn = At(wingman).Require<Engine::SpriteRenderer>().Bounds();
                EXPECT_TRUE(view.Contains(drawn.min) && view.Contains(drawn.max))
                    << wingman << " beside " << corner.x << ", " << corner.y;
            }
        }
    }
}

TEST_F(ShipTest, APlatformGrindsTheShipButNotInAPause) {
    Ship().Owner().SetPosition2D({0, 0});
    // The platform's first child is taken away so that it can't add to the damage.
    Send("Platform", {1, 0.3f}).Child(0).Require<BasicImpacter>().DespawnNextFrame();
    RunSeconds(0.1f);
    const float full = Ship().Health().MaxArmor();
    // The first contact costs 25 at once. Three seconds in the pause add nothing, and half a
    // second more of play brings the next 25.
    EXPECT_EQ(Ship().Health().Armor(), full - 25);
    Game().Owner().GetScene()->SetPaused(true);
    RunSeconds(3);
    EXPECT_EQ(Ship().Health().Armor(), full - 25);
    Game().Owner().GetScene()->SetPaused(false);
    RunSeconds(0.5f);
    EXPECT_EQ(Ship().Health().Armor(), full - 50);
}

TEST_F(ShipTest, TheTopOfTheViewTriplesTheSpeedAfterASecond) {
    // This is higher than tilting can take the ship, but without a robot it stays where it is put.
    Ship().Owner().SetPosition2D({0, 4});
    RunSeconds(0.9f);
    EXPECT_EQ(SpeedController::MasterSpeed(), 1);
    RunSeconds(1);
    EXPECT_EQ(SpeedController::MasterSpeed(), 3);
    // Leaving the top brings the speed back within two frames, without the delay there was on the
    // way up.
    Ship().Owner().SetPosition2D({0, 0});
    RunFrames(2);
    EXPECT_EQ(SpeedController::MasterSpeed(), 1);
}

TEST_F(ShipTest, MissedPowerUpsComeBackAsARowOfWhichOnlyOneCanBeTaken) {
    Drop("Shield", {2, -4});
    Drop("Shield", {-2, -4});
    // Time enough for both shields to fall out of view and count as missed.
    RunSeconds(1.5f);
    Broadcast(Message::kSpawnTechBonus);
    const auto falling = [&] { return world.FindAllByTag("PowerUp"); };
    ASSERT_EQ(falling().size(), 2);
    falling().front()->SetPosition(Ship().Owner().Position());
    RunFrames(3);
    // Taking one also removes the other. Neither counts as missed again, so the next bonus has
    // nothing to offer.
    EXPECT_THAT(falling(), testing::IsEmpty());
    Broadcast(Message::kSpawnTechBonus);
    EXPECT_TRUE(ComesToShow("No tech bonus", 1));
}

TEST_F(ShipTest, WingmenThatAreTakenAgainWhileTheyLeaveComeBack) {
    // Only a few frames pass between these, so the wingmen are still on their way out when they
    // are taken again.
    for (const char* powerUp : {"Wingmen", "PulseBomb", "Wingmen"}) {
        Collect(powerUp);
    }
    RunSeconds(1);
    EXPECT_TRUE(At<Wingman>("LeftWingman").IsInPlay());
}

TEST_F(ShipTest, WingmenTakenAfterTheBossLeaveBeforeTheShipGoesHome) {
    Broadcast(Message::kBossDestroyed);
    Collect("Wingmen");
    RunSeconds(1);
    // Shows that wingmen can still join after the boss, so that their absence at the end means
    // they left.
    ASSERT_TRUE(At<ShipRefits>("Ship").HasWingmen());
    Broadcast(Message::kRevealHomeworld);
    RunSeconds(1);
    EXPECT_FALSE(At<ShipRefits>("Ship").HasWingmen());
}

TEST_F(ShipTest, TwoDeadlyHitsInOneStepEndTheGameOnce) {
    const MessageCounter gameOvers(Message::kGameOver);
    // No frame runs between the hits, so the ship itself has to ignore the second one.
    Ship().TakeDamage(500);
    Ship().TakeDamage(500);
    EXPECT_EQ(gameOvers.count, 1);
}

}  // namespace
}  // namespace VozarIzudo
