/*
 * Plays the brick game in its real scene beside the HUD, with the ball placed by hand in place of
 * a player. One fixture stops before play, for tests of the start, and a second goes on until the
 * first ring is up and the ball rests in the middle. Tests then throw the ball at bricks, out of
 * the ring or onto pickups, and read score, ring, meters, texts and posted sounds. Helpers that
 * throw or let the ball out leave it at rest again, so that nothing is hit while time runs.
 */
#include "app/shell/flow/scene_flow_controller.h"
#include "engine/audio/audio.h"
#include "engine/core/text.h"
#include "engine/device/device.h"
#include "games/brick/breakout_manager.h"
#include "games/brick/messages.h"
#include "games/brick/music_manager.h"
#include "games/framework/hud_connection.h"
#include "tests/support/world_test.h"

namespace ZorvikVune::OrbitLap {
namespace {

using Engine::Vec2;
using testing::ElementsAre;

TEST(BrickLevels, ColourAndPlaceTheirBricks) {
    EXPECT_THAT(kLevels[0].BrickColors(4, 7), testing::Each(4));
    EXPECT_THAT(kLevels[2].BrickColors(0, 7), ElementsAre(0, 0, 0, 1, 1, 1));
    EXPECT_THAT(kLevels[3].BrickColors(1, 7), ElementsAre(1, 0, 1, 0, 1, 0));
    EXPECT_THAT(kLevels[18].BrickColors(0, 7), ElementsAre(0, 1, 2, 3, 4, 5, 6));
    // Seven bricks stand 360 / 7 degrees apart, so the third is at 102.86, rounded to 103.
    // Rounding the step to 51 first would give 102.
    EXPECT_EQ(kLevels[18].BrickAngle(2), 103);
}

// The game's own scene beside the HUD, with no robot. Tests place the ball by hand.
class BrickStartTest : public Testing::WorldTest {
protected:
    BrickStartTest() {
        GameManagement::Game game;
        game.DisplayNameKey = "game_orbit_lap";
        Engine::CreatePersistentObject("Core").Add<HudConnection>().SetCurrentGame(game);
        world.LoadScene("OrbitLap");
        world.LoadScene("GameHUD");
        RunFrames(2);
        At<ZorvikVune::UiContext>("Hud").Activate();  // As the flow does, once the HUD is in front.
    }

    GameState& State() { return At<GameState>("Game"); }
    BreakoutManager& Manager() { return At<BreakoutManager>("Hub"); }
    Ball& TheBall() { return At<Ball>("Ball"); }
    BrickManager::BrickList Ring() { return At<BrickManager>("Hub/Ring").ActiveBricks(); }
    float Speed() { return glm::length(TheBall().Body().Velocity()); }
};

// The same with the first ring in place, and the ball at rest in the middle.
class BrickGameTest : public BrickStartTest {
protected:
    BrickGameTest() {
        State().SendStartGameEvent();
        // Play begins one second after the start event, so this is just past it. The ball is then
        // stopped before it reaches a brick, and the rest of the wait brings the ring into place.
        RunSeconds(1.1f);
        Put({0, 0}, {0, 0});
        RunSeconds(0.6f);
    }

    void Put(Vec2 position, Vec2 velocity) {
        At("Ball").SetPosition2D(position);
        TheBall().Body().SetVelocity(velocity);
    }

    // Leaves the ball at rest in the middle.
    void ThrowAt(const Brick& brick) {
        const Vec2 way = Engine::Normalized(brick.Owner().Position2D());
        Put(way * 2.0f, way * 3.0f);
        RunSeconds(0.3f);
        Put({0, 0}, {0, 0});
    }

    void ClearRing() {
        const int level = Manager().Level();
        // A change of level ends the loop; the limit of 10 throws only keeps a ring that will not
        // clear from hanging the test.
        for (int hits = 0; hits < 10 && Manager().Level() == level; ++hits) {
            const auto ring = Ring();
            // The colour is read anew for each throw. The ring must hold a brick of the ball's
            // colour, as the result of the search is used without a check.
            ThrowAt(**std::ranges::find(ring, TheBall().GetColor(), [](auto& brick) { return brick->GetColor(); }));
        }
        RunSeconds(0.6f);
    }

    // Out through the top, with the ring as it is; then the ball rests in the middle of the next ring.
    void Escape() {
        Put({0, 6}, {0, 3});
        RunSeconds(0.4f);
        Put({0, 0}, {0, 0});
        RunSeconds(0.5f);
    }

    // The line that says how the last trip ended, while it shows.
    std::string TripEnd() {
        for (const auto* line : Engine::World::Current().FindAll<Zorvik::FlyingText>()) {
            if (line->IsOn() && line->Text() != "New trip") {
                return line->Text();
            }
        }
        return {};
    }

    // The ball leaves it going right.
    void Collect(const std::string& name) {
        auto& pickup = At<Pickup>("Pickups/" + name);
        Put({0, 0}, {0, 0});
        // A pickup that has shown again by itself, as the combo does, is taken where it is.
        if (!pickup.Deployed()) {
            pickup.Deploy({0, 1.4f});
        }
        RunSeconds(0.4f);
        // Tests rely on this velocity: it is what the ball has when an effect starts, and what it
        // gets back after a freeze.
        Put(pickup.Owner().Position2D(), {3, 0});
        RunFrames(4);
    }
};

TEST_F(BrickStartTest, APauseInTheSecondBeforePlayHoldsTheBall) {
    State().SendStartGameEvent();
    RunSeconds(0.5f);
    State().SendPauseGameEvent();
    RunSeconds(3);
    EXPECT_EQ(At("Ball").Position2D(), Vec2(0, 0));

    State().SendStartGameEvent();
    RunSeconds(2);
    // One brick of the first ring, worth 50: the ball was let go after the resume and has hit
    // once.
    EXPECT_EQ(State().Score(), 50);
}

TEST_F(BrickStartTest, AResumeInThatSecondDoesNotBeginPlayEarly) {
    State().SendStartGameEvent();
    State().SendPauseGameEvent();
    State().SendStartGameEvent();
    // The resume must not cut the second short, so at 0.9 s the hub may not turn yet, and at 1.1 s
    // the ball is under way.
    RunSeconds(0.9f);
    EXPECT_FALSE(At<RamExtensions::HubController>("Hub").AllowRotation());
    RunSeconds(0.2f);
    EXPECT_EQ(Speed(), 3);
}

TEST_F(BrickStartTest, TheSleepTimeOutIsPutBackOnlyIfARunChangedIt) {
    auto& device = Engine::Use<Engine::Device>();
    // Set while the scene is already loaded. Unloading without a run must leave it alone, and only
    // after play has switched sleep off does unloading put the 30 back.
    device.SetSleepTimeout(30);
    world.UnloadScene("OrbitLap");
    world.LoadScene("OrbitLap");
    RunFrames(2);
    EXPECT_EQ(device.SleepTimeout(), 30);

    State().SendStartGameEvent();
    RunSeconds(1.1f);
    EXPECT_EQ(device.SleepTimeout(), Engine::Device::kNeverSleep);
    world.UnloadScene("OrbitLap");
    RunFrames(2);
    EXPECT_EQ(device.SleepTimeout(), 30);
}

TEST_F(BrickStartTest, BeforeTheFirstChordABounceAndAPickupPlayNoNote) {
    // No start event has been sent, so there is no chord yet to take a note from.
    Broadcast(Message::kBallCollision, At("Camera"));
    Broadcast(Message::kPickupCollected, At("Pickups/Freezer"));
    EXPECT_EQ(Engine::Use<Engine::Audio>().TimesPosted("PLAY_OLP_NOTE_C5"), 0);
}

TEST_F(BrickGameTest, ClearedRingsScoreAndOtherColoursLetTheBallThrough) {
    ClearRing();
    // Five bricks at 50 each. The next ring has six at 75, which adds 450.
    EXPECT_EQ(State().Score(), 250);
    EXPECT_EQ(Ring().size(), 6u);
    EXPECT_FLOAT_EQ(State().BorderMeter()->MeterValue(), 0.1f);
    ClearRing();
    EXPECT_EQ(State().Score(), 250 + 6 * 75);

    // The third ring is half one colour and half another. The ball has the colour of the front
    // half, so it passes the last brick and breaks the first.
    ThrowAt(*Ring().back());
    EXPECT_EQ(Ring().size(), 6u);
    ThrowAt(*Ring().front());
    EXPECT_EQ(Ring().size(), 5u);
}

TEST_F(BrickGameTest, TheTableStartsOverAfterItsLastRingWithTheScoreKept) {
    for (size_t i = 0; i < kLevels.size(); ++i) {
        ClearRing();
    }
    EXPECT_EQ(Manager().Level(), 1);
    EXPECT_GT(State().Score(), 10000);
    EXPECT_TRUE(At<OrbitLapGameResults>("Game").BeatGame);
    EXPECT_EQ(TripEnd(), "All rings cleared: " + Engine::GroupDigits(State().Score()));
}

TEST_F(BrickGameTest, AnEscapeStartsTheRunOver) {
    ClearRing();
    // Not done with Escape, which would stop the ball and hide the velocity it is sent back with.
    Put({0, 6}, {0, 3});
    RunSeconds(0.4f);
    EXPECT_EQ(Ring().size(), 5u);
    EXPECT_EQ(State().Score(), 0);
    EXPECT_EQ(State().HighScore(), 250);
    EXPECT_EQ(TheBall().Body().Velocity(), Vec2(0, -3));
    EXPECT_EQ(At<OrbitLapGameResults>("Game").LevelReached, 3);
}

TEST_F(BrickGameTest, AnEscapeSaysThatTheBallWasLostWhatTheTripMadeAndWhetherItWasTheBest) {
    ClearRing();
    Escape();
    EXPECT_EQ(TripEnd(), "Ball lost! Best trip yet: 250");

    // A single brick makes 50, less than the best of 250, so the line says "Trip over" this time.
    ThrowAt(*Ring().front());
    Escape();
    EXPECT_EQ(TripEnd(), "Ball lost! Trip over: 50");

    // A trip that made nothing still says that the ball got out, and the line goes after a while.
    Escape();
    EXPECT_EQ(TripEnd(), "Ball lost!");
    RunSeconds(3);
    EXPECT_EQ(TripEnd(), "");
}

TEST_F(BrickGameTest, APickupShowsAfterTenSecondsForThree) {
    const auto shown = [&] { return std::ranges::count_if(world.FindAll<Pickup>(), &Pickup::Deployed); };
    // The fixture has used about 0.7 s of play already. The checks therefore fall near 9.7 s, 10.7
    // s and 13.7 s, on either side of the showing at 10 s and the end at 13 s.
    RunSeconds(9);
    EXPECT_EQ(shown(), 0);
    RunSeconds(1);
    EXPECT_EQ(shown(), 1);
    RunSeconds(3);
    EXPECT_EQ(shown(), 0);
}

TEST_F(BrickGameTest, TheComboClimbsToSixAndEndsWhenItsPickupIsMissed) {
    // The count starts at 1 and each pickup adds one, up to 6. Every time round the pickup must be
    // out again within ten frames, or the combo could not go on.
    for (const int expected : {2, 3, 4, 5, 6, 6}) {
        Collect("Combo");
        EXPECT_EQ(State().ComboMeter()->ComboCount(), expected);
        Put({0, 0}, {0, 0});
        RunFrames(10);
        EXPECT_TRUE(At<Pickup>("Pickups/Combo").Deployed());
    }
    ThrowAt(*Ring().front());
    // One brick at 50, times the combo of 6.
    EXPECT_EQ(State().Score(), 6 * 50);

    RunSeconds(3);
    EXPECT_EQ(Manager().ComboCounter(), 1);
    EXPECT_FALSE(State().ComboMeter()->IsOn());
}

// A collected combo shows again at once, which clears its clock, so play seldom reaches the end of its effect; here
// that end is sent as the pickup sends it.
TEST_F(BrickGameTest, TheEndOfTheCombosEffectEndsTheCombo) {
    Collect("Combo");
    Put({0, 0}, {0, 0});
    RunFrames(10);
    Collect("Combo");
    ASSERT_EQ(Manager().ComboCounter(), 3);
    ASSERT_TRUE(State().ComboMeter()->IsOn());

    auto& combo = At<Pickup>("Pickups/Combo");
    // The message is read from the pickup's own field by name, so the test sends whatever the
    // scene has set there.
    Broadcast(*combo.GetTypeInfo().FindField("onExpired")->As<Games::BusMessage>(combo), combo.Owner());
    EXPECT_EQ(Manager().ComboCounter(), 1);
    EXPECT_FALSE(State().ComboMeter()->IsOn());
}

TEST_F(BrickGameTest, FourPickupsPayABonusWhileTheyLast) {
    for (const char* name : {"InnerHub", "GravityWell", "ColorSpinner", "Dilate"}) {
        SCOPED_TRACE(name);
        Collect(name);
        const int before = State().Score();
        for (int frame = 0; frame < 60; ++frame) {
            // Put back each frame so that gravity or a bounce cannot carry the ball off. The score
            // is then down to time alone, about 100 for the 60 frames.
            Put({0, 0.7f}, {0, 0});
            RunFrames();
        }
        EXPECT_NEAR(State().Score() - before, 100, 10);
        EXPECT_NEAR(At("Hub").LocalScale().x, name == std::string("Dilate") ? 0.8f : 1, 0.001f);
        // The ball was at rest above the centre, so a downward velocity after the last frame is
        // the pull of the well; the other three must not move it.
        EXPECT_EQ(TheBall().Body().Velocity().y < 0, name == std::string("GravityWell"));

        // Waits for the effect to end by the pickup itself, whatever its length. After that the
        // score must stand still.
        while (At<Pickup>(std::string("Pickups/") + name).IsActive()) {
            Put({0, 0.7f}, {0, 0});
            RunFrames();
        }
        const int after = State().Score();
        Put({0, 0}, {0, 0});
        RunSeconds(0.5f);
        EXPECT_EQ(State().Score(), after);
    }
}

TEST_F(BrickGameTest, AnEffectThatOutlivesItsRunDoesNotSpoilTheNextBonus) {
    Collect("Dilate");
    // Restarts the run while the effect of Dilate is still on. That effect then ends during the
    // new run, where it must not keep the next pickup from paying.
    Broadcast(Message::kBallEscaped);
    Put({0, 0}, {0, 0});
    RunSeconds(7);
    Collect("ColorSpinner");
    Put({0, 0}, {0, 0});
    RunSeconds(1);
    EXPECT_GE(State().Score(), 100);
}

TEST_F(BrickGameTest, PickupsSlowFreezeAndRecolour) {
    const Engine::Color before = TheBall().GetColor();
    Collect("ColorSync");
    EXPECT_NE(TheBall().GetColor(), before);
    EXPECT_EQ(Ring().back()->GetColor(), TheBall().GetColor());

    Collect("Freezer");
    EXPECT_EQ(Speed(), 0);
    State().SendPauseGameEvent();
    // The freeze lasts about two seconds of play, and this pause must not count. After the four
    // frames in Collect, 1.8 s more is still short of it and another 0.25 s is past it.
    RunSeconds(5);
    State().SendStartGameEvent();
    RunSeconds(1.8f);
    EXPECT_EQ(Speed(), 0);
    RunSeconds(0.25f);
    EXPECT_EQ(TheBall().Body().Velocity(), Vec2(3, 0));

    Collect("Decelerator");
    constexpr float kSlowed = Ball::kStartSpeed * Ball::kSlowFactor;
    EXPECT_NEAR(Speed(), kSlowed, 0.001f);
    while (At<Pickup>("Pickups/Decelerator").IsActive()) {
        // Only the position is set here. Put would also replace the velocity, which is what is
        // being measured.
        At("Ball").SetPosition2D({0, 0});
        RunFrames();
    }
    // The ball is still slow when the pickup turns inactive, and its speed comes back within the
    // next two frames.
    EXPECT_NEAR(Speed(), kSlowed, 0.001f);
    RunFrames(2);
    EXPECT_NEAR(Speed(), Ball::kStartSpeed, 0.001f);
}

TEST_F(BrickGameTest, ABrickTurnedIntoTheFrozenBallDoesNotStopItForGood) {
    Collect("Freezer");
    // Sets the still ball against the first brick, which breaks. The hit must not replace the
    // velocity the ball gets back with that of a ball at rest.
    Put(Engine::Normalized(Ring().front()->Owner().Position2D()) * 2.6f, {0, 0});
    RunFrames(4);
    ASSERT_EQ(Ring().size(), 4u);
    Put({0, 0}, {0, 0});
    RunSeconds(2.1f);
    EXPECT_EQ(Speed(), 3);
}

TEST_F(BrickGameTest, NotesOpenEachChordWithItsTonicAndNeverRepeat) {
    auto& audio = Engine::Use<Engine::Audio>();
    auto& music = At<MusicManager>("Music");
    Broadcast(Message::kBallCollision, At("Camera"));
    EXPECT_EQ(audio.TimesPosted("PLAY_OLP_NOTE_C5"), 1);
    // No frame has run since the collision, so this note falls in the same chord and must be
    // another one than C5.
    music.PlayNotes(1, false);
    EXPECT_EQ(audio.TimesPosted("PLAY_OLP_NOTE_C6"), 1);

    RunSeconds(0.9f);
    EXPECT_EQ(audio.TimesPosted("PLAY_OLP_CHORDS_2"), 0);
    RunSeconds(0.2f);
    EXPECT_EQ(audio.TimesPosted("PLAY_OLP_CHORDS_2"), 1);
}

// A chord's time counted down by physics steps reaches 0 in the step that passes it, and the next chord comes in the
// step after: counting the time up in whole frames instead would drag.
TEST_F(BrickGameTest, AChordLastsItsTimeInPhysicsStepsAndOneMore) {
    auto& audio = Engine::Use<Engine::Audio>();
    // Runs until the chord has been posted and gives the step count at that point. Chords 2 and 3
    // are used so that the whole time between them is measured, with no part of the fixture's wait
    // in it.
    const auto stepOf = [&](const char* chord) {
        while (audio.TimesPosted(chord) == 0) {
            RunFrames();
        }
        return Engine::Time::StepCount();
    };
    const std::int64_t second = stepOf("PLAY_OLP_CHORDS_2");
    const auto steps =
        static_cast<std::int64_t>(std::ceil(MusicManager::kChordHoldSeconds / Engine::Time::kStepSeconds));
    // A hold of 10.2 steps, say, would reach 0 in the 11th step and bring the next chord in the
    // 12th.
    EXPECT_EQ(stepOf("PLAY_OLP_CHORDS_3") - second, steps + 1);
}

}  // namespace
}  // namespace ZorvikVune::OrbitLap
