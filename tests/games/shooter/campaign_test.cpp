/*
 * Plays the shooter's campaign in its real scene and checks the waves, their summaries, the
 * continues, the boss and the landing. A test starts at an index in the level list, pushes the
 * campaign on with broadcasts or direct damage, and then reads HUD texts, score, pools or the
 * level index. Scripted events take simulated time, so the waits between the steps are part of
 * each test: a shorter one can leave a wave without targets or a summary not yet shown.
 */
#include "engine/audio/audio.h"
#include "games/shooter/actors/boss.h"
#include "games/shooter/ship/ship_refits.h"
#include "tests/games/shooter/shooter_test.h"

namespace VozarIzudo {
namespace {

constexpr int kBossLevel = 60;

class CampaignTest : public ShooterTest {
protected:
    int LevelIndex() { return At<ShmupLevelManager>("Campaign").CurrentLevelIndex(); }

    // Shoots down whatever comes into view until the wave's summary is due.
    void WinWave() {
        Broadcast(Message::kSkipToNextWave);
        // The index is read after the skip has been sent, so a change made by the skip itself is
        // not taken for the end of the wave. The bomb is sent again every six frames because
        // targets keep coming into view.
        for (const int last = LevelIndex(); LevelIndex() == last; RunFrames(6)) {
            Broadcast(Message::kTriggerPulseBomb, 1000.0f);
        }
    }

    // The continue has to be held before the ship dies. The tap a second later accepts it; without
    // a tap the countdown would run on to its end.
    void DieAndContinue() {
        Broadcast(Message::kCollectContinue);
        Ship().TakeDamage(1000);
        RunSeconds(1);
        Tap();
        RunFrames(5);
    }
};

TEST_F(CampaignTest, RewardsFallInTurnAndOnlyOneContinueForEachAward) {
    StartEmpty();
    const MessageCounter rewards(Message::kSpawnRewardPowerUp);
    Broadcast(Message::kAddScore, 8000);
    EXPECT_EQ(InPlay("Continue"), 0);
    // This brings the points added to 55000, enough for one continue and one reward, where 8000
    // gave none.
    Broadcast(Message::kAddScore, 47000);
    EXPECT_EQ(InPlay("Continue"), 1);
    EXPECT_EQ(rewards.count, 1);
    Broadcast(Message::kAwardBonus, 20000);

    std::vector<int> columns;
    for (const Object* powerUp : world.FindAllByTag("PowerUp")) {
        columns.push_back(Engine::RoundToInt(powerUp->Position().x));
    }
    // The columns may come in any order, but there must be exactly three, so a second power-up in
    // one place fails as well.
    EXPECT_THAT(columns, testing::UnorderedElementsAre(-1, 0, 1));
}

TEST_F(CampaignTest, APerfectWaveIsSummedUpAndRewarded) {
    Start(1);
    ASSERT_TRUE(ComesToShow("Wave 1", 1));
    // Gives targets time to arrive, since a wave skipped too early has nothing to count and earns
    // no bonus.
    RunSeconds(3);
    WinWave();
    // Read once the shooting is over and before the bonus is paid, so that the difference below is
    // the bonus alone.
    const int score = Game().Score();
    for (const char* text :
         {"Wave 1 complete", "Targets hit 100%", "Ace pilot!", "Bonus: 2000 pts", "Choose your tech"}) {
        ASSERT_TRUE(ComesToShow(text, 2)) << text;
    }
    EXPECT_EQ(Game().Score(), score + 2000);
    EXPECT_EQ(world.FindAllByTag("PowerUp").size(), 3);
    EXPECT_TRUE(ComesToShow("Wave 2", 5));
}

// The cheat that skips a wave before anything of it has come leaves nothing counted, and the summary says so in words.
TEST_F(CampaignTest, ASkippedWaveIsSummedUpWithoutATallyARatingOrABonus) {
    Start(1);
    RunSeconds(0.5f);
    Broadcast(Message::kSkipToNextWave);
    ASSERT_TRUE(ComesToShow("Wave 1 complete", 30));
    const int score = Game().Score();
    for (const char* text : {"No targets counted", "Not rated", "No bonus"}) {
        ASSERT_TRUE(ComesToShow(text, 3)) << text;
    }
    EXPECT_EQ(Game().Score(), score);
}

TEST_F(CampaignTest, AContinueRestartsTheSavedLevelWithItsFitOutAndKeepsTheScore) {
    Start(1);
    for (const char* powerUp : {"Spread", "Mines", "Shield", "PulseBomb", "PulseBomb"}) {
        Collect(powerUp);
    }
    // The fit-out is copied before the wait and the wingmen are taken after it. Wingmen displace
    // the bombs, so finding two bombs again shows that the saved state came back and not the state
    // at death.
    const auto fitOut = At<ShipWeapons>("Ship").GetFitOut();
    RunSeconds(4);
    Collect("Wingmen");
    Broadcast(Message::kAddScore, 700);
    DieAndContinue();

    EXPECT_EQ(LevelIndex(), 2);
    EXPECT_EQ(At<ShipWeapons>("Ship").GetFitOut(), fitOut);
    EXPECT_TRUE(At<ShipWeapons>("Ship").IsWeaponActive());
    EXPECT_EQ(At<ShipRefits>("Ship").AvailablePulseBombs(), 2);
    EXPECT_EQ(Ship().Health().Shield() + Ship().Health().Armor(),
              Ship().Health().MaxShield() + Ship().Health().MaxArmor());
    EXPECT_GE(Game().Score(), 700);
    EXPECT_EQ(Game().Continues(), 0);
}

// Reaching the summary has already moved the level index on. The continue must lead back to a
// summary of wave 1, not on to one of wave 2.
TEST_F(CampaignTest, DyingInTheSummaryDoesNotSkipAWaveNumber) {
    Start(1);
    RunSeconds(3);
    WinWave();
    RunSeconds(1);
    DieAndContinue();
    WinWave();
    EXPECT_TRUE(ComesToShow("Wave 1 complete", 2));
}

TEST_F(CampaignTest, TheSummaryDoesNotHangOnTargetsFromBeforeTheCountersWereReset) {
    Start(1);
    RunSeconds(5);
    // Targets already in play are now missing from the counters. A summary that waited for them
    // would keep the loop in WinWave turning for ever.
    Broadcast(Message::kResetKillCounters);
    WinWave();
    EXPECT_TRUE(ComesToShow("Wave 1 complete", 2));
}

TEST_F(CampaignTest, AnUnusedContinueRunsOutAfterTenSeconds) {
    Start(2);
    Broadcast(Message::kCollectContinue);
    Ship().TakeDamage(1000);
    // A text that doesn't come uses up the whole wait, so this line also passes the time. Together
    // the two waits place the end of the countdown between 9.8 and 10.5 seconds.
    EXPECT_FALSE(ComesToShow("Game over", 9.8f));
    EXPECT_TRUE(ComesToShow("Game over", 0.7f));
}

TEST_F(CampaignTest, TheCountdownRunsOutAlsoWithoutALabelToShowIt) {
    // The label goes before the level starts, so the countdown has to keep its own time.
    At("Countdown/Label").Destroy();
    Start(2);
    Broadcast(Message::kCollectContinue);
    Ship().TakeDamage(1000);
    EXPECT_TRUE(ComesToShow("Game over", 10.5f));
}

TEST_F(CampaignTest, TheBossIsShieldedByHerCoresComesBackWholeAndEndsTheLevel) {
    Start(kBossLevel);
    RunSeconds(2);
    // This reference is used again after the continue, so the same boss object has to be restored,
    // not replaced by a new one.
    auto& boss = *world.FindFirst<EnemyBoss>();
    const int fullHealth = boss.Health();
    EXPECT_TRUE(Engine::Use<Engine::Audio>().IsPlaying(Engine::SoundEvent(kBossMusic)));
    // A damage of -1 destroys outright: further down, one such hit ends a boss whose health is
    // still full.
    boss.Owner().GetInChildren<BossEnergyCore>()->TakeDamage(-1);
    boss.Owner().GetInChildren<EnemyTurret>()->TakeDamage(-1);
    DieAndContinue();
    RunSeconds(2);
    ASSERT_EQ(LevelIndex(), kBossLevel);
    EXPECT_TRUE(boss.Owner().GetInChildren<EnemyTurret>()->IsVisible());

    // Counting begins after the continue, so the core shot before it is left out.
    const MessageCounter reinforcements(Message::kActivateSpawner);
    const size_t fallingBefore = world.FindAllByTag("PowerUp").size();
    Game().SetScore(0);
    for (auto* core : boss.Owner().GetAllInChildren<BossEnergyCore>()) {
        // She is hit before each core goes, so the last of these hits comes with a single core
        // left and must still do nothing.
        boss.TakeDamage(100);
        EXPECT_EQ(boss.Health(), fullHealth);
        core->TakeDamage(-1);
    }
    EXPECT_EQ(reinforcements.count, 3);
    EXPECT_GE(world.FindAllByTag("PowerUp").size(), fallingBefore + 5);

    RunSeconds(1);
    boss.TakeDamage(-1);
    RunSeconds(0.5f);
    EXPECT_EQ(LevelIndex(), kBossLevel + 1);
    EXPECT_THAT(world.FindAll<NonPlayerActor>(), testing::Each(testing::Property(&NonPlayerActor::IsVisible, false)));
}

// Her place sways from edge to edge, while all that is drawn of her stays in view, and below the HUD's top row.
TEST_F(CampaignTest, TheBossSwaysToTheEdgesAndIsAlwaysSeenWhole) {
    Start(kBossLevel);
    RunSeconds(4);
    Object& boss = world.FindFirst<EnemyBoss>()->Owner();
    const float left = ViewportToWorld({0, 0}).x;
    const float right = ViewportToWorld({1, 0}).x;
    const float topRow = ViewportToWorld({0, 0.9f}).y;
    // Not a point: x holds the leftmost and y the rightmost place she has reached.
    Vec2 reach{0};
    // Covers 12 seconds at 60 frames a second, looking at every third frame.
    for (int frame = 0; frame < 12 * 60; frame += 3) {
        RunFrames(3);
        reach = {std::min(reach.x, boss.Position().x), std::max(reach.y, boss.Position().x)};
        ASSERT_LE(boss.Find("Shield")->Require<Engine::Renderer>().Bounds().max.y, topRow) << frame;
        for (const auto* picture : boss.GetAllInChildren<Engine::Renderer>()) {
            if (picture->IsVisible()) {
                const Engine::Box bounds = picture->Bounds();
                ASSERT_GE(bounds.min.x, left) << picture->Owner().Name() << " at " << frame;
                ASSERT_LE(bounds.max.x, right) << picture->Owner().Name() << " at " << frame;
            }
        }
    }
    // Her own place must come within 0.1 of both edges while her pictures stay inside, so they
    // can't simply move along with it.
    EXPECT_LT(reach.x, left + 0.1f);
    EXPECT_GT(reach.y, right - 0.1f);
}

// From low down, where the player mostly is, the ship soon comes down on the planet, and is still plainly a ship when
// it goes.
TEST_F(CampaignTest, TheShipLandsOnThePlanetWhileItCanStillBeSeen) {
    Start(kBossLevel + 1);
    Ship().Owner().SetPosition2D(ViewportToWorld({0.2f, 0.1f}));
    const MessageCounter revealed(Message::kHomeworldRevealed);
    for (float waited = 0; revealed.count == 0 && waited < 40; waited += 0.1f) {
        RunSeconds(0.1f);
    }
    ASSERT_EQ(revealed.count, 1);
    float landing = 0;
    float lastScale = 1;
    for (; !InLimbo(Ship().Owner()) && landing < 10; landing += Engine::Time::kFrameSeconds) {
        // Read before the frame runs, so the value kept is the last one from before the ship went
        // into limbo.
        lastScale = Ship().Owner().LocalScale().x;
        RunFrames();
    }
    EXPECT_LT(landing, 4.5f);
    EXPECT_GT(lastScale, 0.3f);
}

TEST_F(CampaignTest, TheBossFiresOrbsFasterForEachCallForHelp) {
    Start(kBossLevel);
    const auto salvosIn = [this](float seconds) {
        const auto& audio = Engine::Use<Engine::Audio>();
        // The audio keeps a running total, so the salvos in a stretch of time are the difference
        // between two readings.
        const int before = audio.TimesPosted("PLAY_SHOOTER_ORBS");
        RunSeconds(seconds);
        return audio.TimesPosted("PLAY_SHOOTER_ORBS") - before;
    };
    const int atFirst = salvosIn(6);
    for (int call = 0; call < 20; ++call) {
        Broadcast(Message::kAddSpawn);
    }
    EXPECT_GT(salvosIn(6), 2 * atFirst);
}

}  // namespace
}  // namespace VozarIzudo
