#include "games/shooter/backdrop/speed_controller.h"
#include "games/shooter/ship/ship_refits.h"
#include "games/shooter/ship/ship_robot.h"
#include "tests/games/shooter/shooter_test.h"

namespace VozarIzudo {
namespace {

class ShipTest : public ShooterTest {
protected:
    ShipTest() { StartEmpty(); }
};

TEST_F(ShipTest, PowerUpsClimbAndCrossTheTwoLadders) {
    struct Step {
        const char* powerUp;
        int boltsPerSecond;
        int bigBoltsPerSecond;
    };
    Broadcast(Message::kActivateWeapon);
    for (const auto& [powerUp, bolts, bigBolts] : {Step{"Armor", 6, 0},
                                                   {"Spread", 12, 0},
                                                   {"Intensity", 12, 0},
                                                   {"Intensity", 18, 0},
                                                   {"Intensity", 0, 3},
                                                   {"Intensity", 0, 3},
                                                   {"Spread", 30, 0}}) {
        Collect(powerUp);
        RunSeconds(2);
        for (const char* pool : {"Pools/Bolt", "Pools/BigBolt"}) {
            for (auto* bullet : At(pool).GetAllInChildren<PoolEntity>()) {
                bullet->ReturnToPool();
            }
        }
        RunFrames(20);
        EXPECT_EQ(InPlay("Bolt") * 3, bolts) << powerUp;
        EXPECT_EQ(InPlay("BigBolt") * 3, bigBolts) << powerUp;
    }
}

TEST_F(ShipTest, TheShieldGoesFirstAndEachFiftyOfArmorCostsAWeaponLevel) {
    for (const char* powerUp : {"Spread", "Spread", "Spread", "Shield"}) {
        Collect(powerUp);
    }
    const MessageCounter shakes(Message::kTriggerShake);
    Ship().TakeDamage(230);
    EXPECT_EQ(Ship().Health().Armor(), 170);
    EXPECT_EQ(shakes.count, 0);
    Ship().TakeDamage(90);
    EXPECT_EQ(shakes.count, 2);
    EXPECT_EQ(At<ShipWeapons>("Ship").GetFitOut().shotPower, 1);

    const MessageCounter deaths(Message::kGameOver);
    Ship().TakeDamage(500);
    Ship().TakeDamage(500);
    EXPECT_EQ(deaths.count, 1);
}

TEST_F(ShipTest, APulseBombHurtsAllInViewAndClearsTheirFireButNotInAPause) {
    Collect("Wingmen");
    Collect("PulseBomb");
    RunSeconds(1);
    EXPECT_FALSE(At<ShipRefits>("Ship").HasWingmen());
    auto& bomber = Send("Bomber", {2, 3}).Require<NonPlayerActor>();
    ASSERT_EQ(InPlay("Shot"), 3);

    Manager().PauseGame();
    At<ShipRobot>("Ship").Shaken.Raise();
    RunFrames(3);
    EXPECT_EQ(At<ShipRefits>("Ship").AvailablePulseBombs(), 1);

    Manager().UnpauseGame();
    At<ShipRobot>("Ship").Shaken.Raise();
    RunFrames(4);
    EXPECT_EQ(bomber.Health(), 450 - 300);
    EXPECT_EQ(InPlay("Shot"), 0);
}

TEST_F(ShipTest, ATapTurnsTheWingmenRound) {
    Ship().Owner().SetPosition2D({0, 0});
    Collect("Wingmen");
    RunSeconds(1);
    EXPECT_GT(At("LeftWingman").Up().y, 0.99f);
    Tap();
    RunSeconds(0.5f);
    EXPECT_LT(At("LeftWingman").Up().y, -0.99f);
    EXPECT_LT(At("RightWingman").Position().y, -0.5f);
}

TEST_F(ShipTest, APlatformGrindsTheShipButNotInAPause) {
    Ship().Owner().SetPosition2D({0, 0});
    Send("Platform", {1, 0.3f}).Child(0).Require<BasicImpacter>().DespawnNextFrame();
    RunSeconds(0.1f);
    EXPECT_EQ(Ship().Health().Armor(), 175);
    Manager().PauseGame();
    RunSeconds(3);
    EXPECT_EQ(Ship().Health().Armor(), 175);
    Manager().UnpauseGame();
    RunSeconds(0.5f);
    EXPECT_EQ(Ship().Health().Armor(), 150);
}

TEST_F(ShipTest, TheTopOfTheViewTriplesTheSpeedAfterASecond) {
    Ship().Owner().SetPosition2D({0, 4});
    RunSeconds(0.9f);
    EXPECT_EQ(SpeedController::MasterSpeed(), 1);
    RunSeconds(1);
    EXPECT_EQ(SpeedController::MasterSpeed(), 3);
    Ship().Owner().SetPosition2D({0, 0});
    RunFrames(2);
    EXPECT_EQ(SpeedController::MasterSpeed(), 1);
}

TEST_F(ShipTest, MissedPowerUpsComeBackAsARowOfWhichOnlyOneCanBeTaken) {
    Drop("Shield", {2, -4});
    Drop("Shield", {-2, -4});
    RunSeconds(1.5f);
    Broadcast(Message::kSpawnTechBonus);
    const auto falling = [&] { return world.FindAllByTag("PowerUp"); };
    ASSERT_EQ(falling().size(), 2);
    falling().front()->SetPosition(Ship().Owner().Position());
    RunFrames(3);
    EXPECT_THAT(falling(), testing::IsEmpty());
    Broadcast(Message::kSpawnTechBonus);
    EXPECT_TRUE(ComesToShow("No tech bonus this time", 1));
}

}  // namespace
}  // namespace VozarIzudo
