/*
 * Puts single enemies, hazards and power-ups into an otherwise empty shooter game and checks how
 * they are hurt, leave, score and come back from their pools. The constructor calls StartEmpty,
 * after which Send places an actor, Drop places a shot and InPlay counts what is still there. Many
 * steps go through broadcast messages, since aborting a level or collecting a power-up is
 * announced that way. The last two tests load spawners of their own, which run on a timer without
 * a level.
 */
#include "engine/render/renderer.h"
#include "engine/ui/text.h"
#include "games/shooter/actors/enemy_base.h"
#include "games/shooter/actors/enemy_bullets.h"
#include "games/shooter/actors/power_up_control.h"
#include "games/shooter/time_counter.h"
#include "tests/games/shooter/shooter_test.h"

namespace VozarIzudo {
namespace {

class ActorsTest : public ShooterTest {
protected:
    ActorsTest() { StartEmpty(); }

    int KillPercent() {
        auto& level = At<LevelBehavior>("Campaign/FlyIn");
        Broadcast(Message::kStartedLevel, level);
        return level.KillPercent();
    }
};

TEST_F(ActorsTest, AnEnemyCanBeHurtOnlyOnceSeenAndDiesOnlyOnce) {
    auto& enemy = Send("Scout", {2, 6}).Require<NonPlayerActor>();
    // At y = 6 the enemy has not come into view yet, so even this much damage is ignored.
    enemy.TakeDamage(1000);
    EXPECT_FALSE(enemy.InLimbo());
    RunSeconds(1);
    enemy.TakeDamage(1000);
    // A second fatal hit on the same enemy must not score again: the total stays at 250.
    enemy.TakeDamage(1000);
    EXPECT_EQ(Game().Score(), 250);
    RunFrames(2);
    EXPECT_EQ(InPlay("Scout"), 0);
}

TEST_F(ActorsTest, OneThatWasDyingWhenTheLevelWasAbortedLivesWhenSpawnedAgain) {
    Object& first = Send("Scout", {2, 3});
    first.Require<NonPlayerActor>().TakeDamage(-1);
    Broadcast(Message::kAbortLevel);
    RunFrames(2);
    // The pool hands back the very object that was dying, so anything left over from its death
    // would show up here as a missing picture.
    ASSERT_EQ(&Send("Scout", {2, 3}), &first);
    RunFrames(5);
    EXPECT_TRUE(IsDrawn(first));
}

TEST_F(ActorsTest, AnActorWithoutAPictureIsReportedAndStillLeavesSoTheWaveCanEnd) {
    Object& scout = At<SpawnerBase>("Send/Scout").Spawn(SpawnInStrategy::OffTop)->GetObject();
    scout.SetPosition2D({20, 0});
    scout.Require<Engine::Renderer>().Destroy();
    RunSeconds(1.9f);
    // Without a renderer there is no telling when it leaves the view, so it goes after a delay
    // instead: still there at 1.9 seconds, gone by 2.2.
    EXPECT_EQ(InPlay("Scout"), 1);
    RunSeconds(0.3f);
    EXPECT_EQ(InPlay("Scout"), 0);
    EXPECT_TRUE(Logged("SpriteRenderer is null!"));
}

TEST_F(ActorsTest, AMineBurstsOnceForAnyShotAndNotForTheShip) {
    for (const char* bullet : {"Bolt", "BigBolt"}) {
        // The score carries over from one shot to the next, so the gain is measured and not the
        // total.
        const int before = Game().Score();
        Drop(bullet, Send("Mines", {2, 3}).Position2D());
        RunFrames(3);
        // Six shards are one burst; a shot that set the mine off twice would leave twelve.
        EXPECT_EQ(InPlay("Shard"), 6) << bullet;
        EXPECT_EQ(Game().Score() - before, 150) << bullet;
        Broadcast(Message::kAbortLevel);
        RunFrames(3);
    }
    Send("Mines", {0, 3}).SetPosition(Ship().Owner().Position());
    RunFrames(4);
    // Against the ship the mine goes without a burst and costs 30 armor.
    EXPECT_EQ(InPlay("Mine") + InPlay("Shard"), 0);
    EXPECT_EQ(Ship().Health().Armor(), Ship().Health().MaxArmor() - 30);
}

TEST_F(ActorsTest, TheKillPercentageCountsTargetsThatWereSeenToEscapeTurretsToo) {
    // Without a single target seen there is nothing to divide by, and the result is -1.
    EXPECT_EQ(KillPercent(), -1);
    for (int i = 0; i < 5; ++i) {
        Send("Scout", {2, 3}).Require<NonPlayerActor>().TakeDamage(-1);
    }
    for (const char* spawner : {"Scout", "Scout", "Platform", "Rocks"}) {
        // Just above the lower edge, so that they are seen and then escape.
        Send(spawner, {2, -4.9f});
    }
    RunSeconds(2);
    // Five killed and three escaped, two scouts and the platform's turret, give 5 / 8 = 62.5, cut
    // to 62. The rock does not count as a target.
    EXPECT_EQ(KillPercent(), 62);
}

TEST_F(ActorsTest, APlatformBecomesAPlainHazardWhenItsTurretDies) {
    Object& platform = Send("Platform", {2, 3});
    EXPECT_EQ(platform.GetLayer().Name(), "BossBody");
    // The turret is the platform's first child. Its death changes the layer of the parent.
    platform.Child(0).Require<NonPlayerActor>().TakeDamage(-1);
    EXPECT_EQ(platform.GetLayer().Name(), "Hazard");
}

TEST_F(ActorsTest, ASaucersShotFindsAShipThatStandsStill) {
    Send("SaucerRight", {-2, 0});
    RunSeconds(1.8f);
    EXPECT_EQ(Ship().Health().Armor(), Ship().Health().MaxArmor() - 20);
}

TEST_F(ActorsTest, AMissedPowerUpOfARowHandedOutAgainIsNoLongerOfTheRow) {
    const auto falling = [this] { return world.FindAll<PowerUpControl>(); };
    Broadcast(Message::kSpawnLinkedPowerups, 1);
    ASSERT_EQ(falling().size(), 1u);
    PowerUpControl& missed = *falling().front();
    // Far below the view, so the power-up is missed and goes back to its pool.
    missed.Owner().SetPosition2D({0, -20});
    RunSeconds(1.2f);
    ASSERT_FALSE(missed.Owner().IsActive());

    // Asks the same pool for a single drop and gets the missed one back, now outside any row.
    Broadcast(Message::kSpawnCustomPowerup, missed.Parent());
    ASSERT_TRUE(missed.Owner().IsActive());
    Broadcast(Message::kSpawnLinkedPowerups, 2);
    auto row = falling();
    std::erase(row, &missed);
    ASSERT_EQ(row.size(), 2u);

    // Collecting it must leave the new row alone, so all three keep falling.
    Broadcast(Message::kPowerupCollected, &missed);
    EXPECT_EQ(falling().size(), 3u);
    // One of the row is collected, so its partner disappears. The collected one is still found
    // because the message is sent by hand and no ship has touched it.
    Broadcast(Message::kPowerupCollected, row.back());
    EXPECT_THAT(falling(), testing::UnorderedElementsAre(&missed, row.back()));
}

TEST_F(ActorsTest, FreeRunningSpawnersKeepGoingUntilTheyAreUnscheduled) {
    LoadObjects(R"(
- {name: Rocks, ComponentPool: {poolPrefab: "template:games/shooter/enemies/rock", size: 9}, HazardSpawner: {hazardPool: .}}
- name: Gun
  position: [2, 4]
  rotation: 180
  BossEnemyWeapon:
    standardBullet: "template:games/shooter/shots/shot"
    homingBullet: "template:games/shooter/shots/aimed_shot")");
    At("Rocks").Send("SetSpawnRate", 1.0f);
    // At a rate of one second, rocks appear at 1 and 2 seconds, which makes two.
    RunSeconds(2.1f);
    const auto rocks = At("Rocks").GetAllInChildren<NonPlayerActor>();
    ASSERT_EQ(rocks.size(), 2);
    EXPECT_LT(rocks.back()->Owner().Position().y, 3.1f);
    EXPECT_EQ(At("Gun").GetScene()->Holder().GetAllInChildren<EnemyBullet>().size(), 3);

    At("Rocks").Send("UnscheduleHazardSpawner");
    At("Gun").SetActive(false);
    // Time enough for what is already falling or flying to leave. With both sources stopped, no
    // rocks remain and the scene is back to its two loaded roots.
    RunSeconds(7);
    EXPECT_THAT(At("Rocks").GetAllInChildren<NonPlayerActor>(), testing::IsEmpty());
    EXPECT_EQ(At("Gun").GetScene()->Roots().size(), 2);
}

TEST_F(ActorsTest, EnemiesComeUpFromTheBottomBandAndPowerUpsFallAfterTheirDelays) {
    LoadObjects(R"(
- {name: Lure, position: [0, 4], MovingTarget: {period: 4}}
- {name: Scouts, ComponentPool: {poolPrefab: "template:games/shooter/enemies/scout", size: 2}}
- {name: Enemies, EnemySpawner: {enemyShips: [/Scouts], player: /Lure, movingTargetTop: /Lure, movingTargetBottom: /Lure}}
- {name: Soon, PowerUpSpawner: {powerUps: ["template:games/shooter/power_ups/armor"]}}
- {name: Late, PowerUpSpawner: {powerUps: ["template:games/shooter/power_ups/shield"]}}
- {name: Clock, Text: {}, TimeCounter: {}})");
    // Drops are told apart by name, since both spawners' power-ups end up under the same holder.
    const auto dropped = [&](const char* name) {
        const auto all = At("Soon").GetScene()->Holder().GetAllInChildren<PowerUpControl>();
        return std::count_if(all.begin(), all.end(), [&](auto* drop) { return drop->Owner().Name() == name; });
    };
    At("Enemies").Send("SetSpawnRate", 1.0f);
    At("Soon").Send("SetSpawnRate", 0.5f);
    At("Late").Send("SetSpawnRate", 16.0f);
    RunSeconds(1.1f);
    const auto scouts = At("Scouts").GetAllInChildren<EnemyBase>();
    ASSERT_EQ(scouts.size(), 1u);
    const Vec2 low = ViewportToWorld({0.25f, 0});
    const Vec2 high = ViewportToWorld({0.75f, 1});
    const Vec2 scout = scouts.front()->Owner().Position2D();
    // The scout has to come from the middle half of the width and be less than one unit above the
    // lower edge.
    EXPECT_TRUE(scout.x >= low.x && scout.x <= high.x && scout.y < low.y + 1) << scout.x << ", " << scout.y;
    EXPECT_EQ(dropped("Armor"), 1);
    EXPECT_NEAR(At("Lure").Position().x, ViewportToWorld({0.75f, 0}).x, 0.05f);

    // Everything but Late is stopped here, so the armor count and the clock must stay as they are
    // at 1.1 seconds.
    At("Soon").Send("UnschedulePowerUpSpawner");
    At("Enemies").Send("UnscheduleEnemySpawner");
    At<TimeCounter>("Clock").StopTimeCounter();
    RunSeconds(13.8f);
    EXPECT_EQ(dropped("Armor"), 1);
    // 1.1 + 13.8 = 14.9 seconds, still short of the delay of 16; the further 1.2 seconds take it
    // to 16.1.
    EXPECT_EQ(dropped("Shield"), 0);
    EXPECT_EQ(At<Engine::Text>("Clock").GetText(), "00:01");
    RunSeconds(1.2f);
    EXPECT_EQ(dropped("Shield"), 1);
}

}  // namespace
}  // namespace VozarIzudo
