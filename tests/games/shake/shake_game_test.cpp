/*
 * Plays real levels of the game beside the HUD with a ball moved by hand, then checks velocities,
 * stars, curtain and clock. Open picks the level through the saved preferences and loads both
 * scenes; Start also sends the start event and waits out the title. After that a test usually
 * calls Launch for the first shake, then Put to place the ball and give it a velocity. Results are
 * read from the manager, the game state and the stored star ratings. The last two tests build
 * their own small scenes instead and never open a level.
 */
#include "app/shell/flow/scene_flow_controller.h"
#include "engine/audio/audio.h"
#include "engine/device/preferences.h"
#include "engine/ui/text.h"
#include "games/framework/hud_connection.h"
#include "games/shake/level.h"
#include "games/shake/manager.h"
#include "games/shake/messages.h"
#include "tests/support/world_test.h"

namespace shakedown {
namespace {

using Engine::Vec2;

// The game's own scene beside the HUD, with no robot. Tests aim, shake and place the ball by hand.
class ShakeGameTest : public Testing::WorldTest {
protected:
    // Indexes of the levels that have no hint.
    enum Level { kZigzag = 10, kRevolvingDoor = 12, kGrandFinale = 13 };

    void Open(Level level) {
        // The level is chosen by what the preferences hold, so they are written before the scene
        // loads.
        Engine::Use<Engine::Preferences>().SetInt("PlayerPrefTarquel_LastLevelPlayed", level);
        Engine::Use<Engine::Preferences>().SetInt("PlayerPrefTarquel_LastLevelUnlocked", level);
        ZorvikVune::GameManagement::Game game;
        game.DisplayNameKey = "game_shakedown";
        Engine::CreatePersistentObject("Core").Add<ZorvikVune::HudConnection>().SetCurrentGame(game);
        world.LoadScene("Shakedown");
        world.LoadScene("GameHUD");
        RunFrames(3);
        At<ZorvikVune::UiContext>("Hud").Activate();  // As the flow does, once the HUD is in front.
    }

    void Start(Level level) {
        Open(level);
        State().SendStartGameEvent();
        // Long enough for the curtain to open; the ball has not been shaken yet at this point.
        RunSeconds(3.2f);
    }

    ZorvikVune::GameState& State() { return At<ZorvikVune::GameState>("Game"); }
    ShakeDownManager& Manager() { return At<ShakeDownManager>("Manager"); }
    Engine::Object& Player() { return At("Level/Player"); }
    Vec2 Velocity() { return Player().Require<Engine::Body2D>().Velocity(); }
    void Shake() { Manager().Ball()->Shake(); }

    // Sets the place first and then the velocity, and runs three frames so the contacts there are
    // noticed. A ball given a velocity has therefore already moved a little on return.
    void Put(Vec2 position, Vec2 velocity = {}) {
        Player().SetPosition2D(position);
        Player().Require<Engine::Body2D>().SetVelocity(velocity);
        RunFrames(3);
    }

    // Leaves the ball at rest where it was, ready for the next shake.
    void Launch() {
        Shake();
        // Putting the ball where it already is takes away the velocity the shake gave it.
        Put(Player().Position2D());
        RunSeconds(0.4f);
    }

    int Stars(Level level) {
        // The plus turns the enum into an integer, which fmt can format. The tests take 0 to mean
        // that no rating has been stored.
        return Engine::Use<Engine::Preferences>().GetInt(fmt::format("PlayerPrefTarquel_StarRatingKey_{}", +level));
    }
};

TEST_F(ShakeGameTest, AWallThatTurnsSolidAroundTheBallLetsItOutFirst) {
    Start(kZigzag);
    Launch();
    Put({-3.6f, 2});  // Inside the black wall.
    // The shake turns the wall solid with the ball inside it. Moving right at 5, the ball must
    // leave without a bounce, so its velocity stays the same.
    Shake();
    Put({-3.6f, 2}, {5, 0});
    RunSeconds(0.3f);
    EXPECT_EQ(Velocity(), Vec2(5, 0));

    // Sent back from outside, it now meets a solid wall and returns at the same speed.
    Put(Player().Position2D(), {-5, 0});
    RunSeconds(0.5f);
    EXPECT_NEAR(Velocity().x, 5, 0.01f);
}

TEST_F(ShakeGameTest, AMissedCoinLeavesOneStar) {
    Start(kZigzag);
    Launch();
    // Straight to the goal without touching the coin, which leaves one star.
    Put(At("Level/Goal").Position2D());
    RunSeconds(1.2f);
    EXPECT_EQ(Stars(kZigzag), 1);
}

TEST_F(ShakeGameTest, ABounceOverParLeavesTwoStarsAndAGoalTakesTheBallWhenItTurnsItsColour) {
    Start(kZigzag);
    Launch();
    Put(At("Level/Coin").Position2D());
    // The counter shows the bounces left under par. It goes 1, 0, 0, so the third bounce is the
    // one over par, and that costs a star although the coin was taken.
    for (const int markersLeft : {1, 0, 0}) {
        Put({2.6f, -4}, {5, 0});
        RunSeconds(0.2f);
        EXPECT_EQ(State().RowCounter()->Layout()->ChildCount(), markersLeft);
    }
    // This shake leaves the ball in a colour the goal does not take, so resting on it for two
    // seconds stores no stars.
    Shake();
    Put(At("Level/Goal").Position2D());
    RunSeconds(2);
    EXPECT_EQ(Stars(kZigzag), 0);
    // The ball has not moved; changing colour while it lies on the goal is enough to be taken.
    Shake();
    RunSeconds(1.2f);
    EXPECT_EQ(Stars(kZigzag), 2);
}

TEST_F(ShakeGameTest, AGoalAfterAFailureDoesNotAdvanceTheLevel) {
    Start(kGrandFinale);
    Launch();
    // Far outside the level, so the player's ball is lost and the attempt has failed.
    Put({20, 0});
    RunSeconds(0.35f);
    ASSERT_FALSE(Player().IsActive());
    // This is the place that brings the second ball home in the finale. Arriving after the
    // failure, it must not count: the same level begins again, waiting for its first shake.
    At("Level/Ball").SetPosition2D({2.6f, 4.7f});
    RunSeconds(6);
    EXPECT_EQ(Manager().CurrentLevelIndex(), kGrandFinale);
    EXPECT_EQ(Stars(kGrandFinale), 0);
    EXPECT_TRUE(Manager().Ball()->IsFirstShake());
}

// The last level's results come with the puzzle's: the stars of this game, and the best of every level, out of all
// there are. The first level follows as ever, and the card leaves as it begins.
TEST_F(ShakeGameTest, SolvingTheLastLevelShowsThePuzzleSolvedUntilTheFirstBegins) {
    constexpr int kEarlierBest = 2;
    for (int level = 0; level < kGrandFinale; ++level) {
        Engine::Use<Engine::Preferences>().SetInt(fmt::format("PlayerPrefTarquel_StarRatingKey_{}", level),
                                                  kEarlierBest);
    }
    Start(kGrandFinale);
    EXPECT_FALSE(At<ShakeDownFinale>("Manager").IsShowing());
    Launch();
    Put(At("Level/Goal").Position2D());
    // The last level needs both balls home, so the second is placed as well. The coin is not
    // touched, which leaves one star.
    At("Level/Ball").SetPosition2D({2.6f, 4.7f});
    RunSeconds(1.5f);
    ASSERT_EQ(Stars(kGrandFinale), 1);
    EXPECT_TRUE(At<ShakeDownFinale>("Manager").IsShowing());
    // Fourteen levels of three stars make 42. This game has earned 1, while the best over all
    // levels is 13 * 2 + 1 = 27.
    EXPECT_EQ(At<Engine::Text>("Finale/Card/Stars/Count").GetText(), "1 of 42");
    EXPECT_EQ(At<Engine::Text>("Finale/Card/Best/Value").GetText(),
              fmt::format("{} of 42", kGrandFinale * kEarlierBest + 1));

    RunSeconds(4);
    EXPECT_EQ(Manager().CurrentLevelIndex(), 0);
    // The first level is already current here, but the card stays up until it begins.
    EXPECT_TRUE(At<ShakeDownFinale>("Manager").IsShowing());
    RunSeconds(2);
    EXPECT_FALSE(At<ShakeDownFinale>("Manager").IsShowing());
}

TEST_F(ShakeGameTest, ATurnstyleTurnsTheWayItIsPushedAndStandsStillInAPause) {
    Start(kRevolvingDoor);
    Launch();
    const Engine::Object& hub = At("Level/Turnstyle");
    Put({0, -1.4f}, {0, 5});
    // Stops in the middle of the turn, so that the angle lies strictly between 90 and 180 and a
    // hub that kept turning in the pause would be noticed.
    RunSeconds(0.15f);
    State().SendPauseGameEvent();
    const float halfWay = hub.Angle();
    EXPECT_GT(halfWay, 91);
    EXPECT_LT(halfWay, 179);
    RunSeconds(2);
    EXPECT_EQ(hub.Angle(), halfWay);

    State().SendStartGameEvent();
    RunSeconds(1.8f);
    // Once resumed, the hub settles at 90 and the ball comes back down with its speed of 5
    // unchanged.
    EXPECT_NEAR(hub.Angle(), 90, 0.01f);
    EXPECT_NEAR(Velocity().y, -5, 0.01f);
}

TEST_F(ShakeGameTest, APauseFromBeforeTheStartIsLiftedByIt) {
    // Start would leave no room for a pause before the start event, so its steps are done by hand.
    Open(kZigzag);
    State().SendPauseGameEvent();
    State().SendStartGameEvent();
    RunSeconds(3.2f);
    EXPECT_TRUE(Manager().IsCurtainOpen());
    EXPECT_EQ(State().Score(), 14);
    EXPECT_TRUE(Engine::Use<Engine::Audio>().IsPlaying(Engine::SoundEvent("PLAY_VUNE_PUZZLE_GAME")));
}

TEST_F(ShakeGameTest, APauseDuringATitleHoldsAfterAnEarlierResume) {
    Start(kZigzag);
    // A pause and resume that are over before the title begins. The resume must not linger and
    // lift the pause that comes later.
    State().SendPauseGameEvent();
    State().SendStartGameEvent();
    RunSeconds(1.5f);
    Launch();
    Put({2, 1.2f});  // On the zap.
    // The zap ends the attempt, and two seconds on the curtain is closed for the next title.
    RunSeconds(2);
    ASSERT_FALSE(Manager().IsCurtainOpen());

    State().SendPauseGameEvent();
    // Longer than a whole title takes, so a leftover resume would have had time to end the pause.
    RunSeconds(5);
    EXPECT_TRUE(Manager().Paused());
    State().SendStartGameEvent();
    RunSeconds(2.5f);
    EXPECT_TRUE(Manager().IsCurtainOpen());
}

// With the player's ball home and the other ball standing where it began, the level waits for its clock, and ends
// with no stars.
TEST_F(ShakeGameTest, TheClockEndsALevelWhoseOtherBallNeverArrives) {
    // Runs frame by frame and stops as soon as the ball is gone. Running a fixed 20 seconds could
    // carry on past the message that is looked for afterwards.
    const auto endsWithin = [&](float seconds) {
        for (float waited = 0; waited < seconds && Manager().Ball(); waited += Engine::Time::kFrameSeconds) {
            RunFrames();
        }
        return !Manager().Ball();
    };
    Start(kGrandFinale);
    Launch();
    Put(At("Level/Goal").Position2D());
    RunSeconds(0.5f);
    // The ball is home but still there, which is how the wait for the clock differs from the end
    // of the level.
    ASSERT_FALSE(Manager().Ball()->IsInPlay());
    EXPECT_FALSE(endsWithin(5));
    EXPECT_TRUE(endsWithin(20));
    EXPECT_TRUE(std::ranges::any_of(world.FindAll<Engine::Text>(),
                                    [](const Engine::Text* text) { return text->GetText() == "Out of time!"; }));
    EXPECT_EQ(Manager().CurrentLevelIndex(), kGrandFinale);
    EXPECT_EQ(Stars(kGrandFinale), 0);
}

TEST_F(ShakeGameTest, ALevelCanBeLaidOutInCode) {
    LoadObjects(R"(
- {name: Level, Switchboard: {}, ShakeDownLevel: {managerClientList: [/Old, /Kept]}}
- {name: Walls, ShakeDownWallManager: {}}
- {name: Old, ShakeDownWall: {}}
- {name: Kept, ShakeDownWall: {}}
- {name: New, ShakeDownWall: {}})");
    auto& level = At<ShakeDownLevel>("Level");
    auto& walls = At<ShakeDownWallManager>("Walls");
    level.SetWallManager(walls);
    // The swap is made before registering, so Old does not reach the manager. New joins at the end
    // and does not take Old's place in the list, hence Kept first.
    level.ReplaceInitializer(&At("Old"), &At("New"));
    level.RegisterWithManager();
    EXPECT_THAT(walls.Walls(), testing::ElementsAre(&At("Kept"), &At("New")));
    // Replace appends as well: Kept goes, New moves up and Old comes last.
    walls.Replace(&At("Kept"), &At("Old"));
    EXPECT_THAT(walls.Walls(), testing::ElementsAre(&At("New"), &At("Old")));
}

// A scene without bounce sounds plays no ink or arrow sound either.
TEST_F(ShakeGameTest, InkAndArrowsAreHeardOnlyWithBounceSounds) {
    const auto posted = [](std::string_view sound) {
        return Engine::Use<Engine::Audio>().TimesPosted(Engine::SoundEvent(sound));
    };
    const auto hitInkAndArrow = [] {
        Broadcast(Message::kBallHitInk);
        Broadcast(Message::kBallHitArrow, Engine::CreateObject("Arrow"));
    };
    LoadObjects(R"(
- {name: Bus, Switchboard: {}}
- {name: Quiet, ShakeDownEffects: {soundHitPaint: Play_Puzzle_Ink, soundHitArrow: Play_Puzzle_Arrow}})");
    hitInkAndArrow();
    EXPECT_EQ(posted("Play_Puzzle_Ink"), 0);
    EXPECT_EQ(posted("Play_Puzzle_Arrow"), 0);

    At("Quiet").Destroy();
    LoadObjects(R"(
- name: Heard
  ShakeDownEffects: {bounceSounds: [Play_Puzzle_Bounce_1], soundHitPaint: Play_Puzzle_Ink, soundHitArrow: Play_Puzzle_Arrow})");
    hitInkAndArrow();
    // The counts run on from the first half, so 1 means that just the second round of messages was
    // heard.
    EXPECT_EQ(posted("Play_Puzzle_Ink"), 1);
    EXPECT_EQ(posted("Play_Puzzle_Arrow"), 1);
}

}  // namespace
}  // namespace shakedown
