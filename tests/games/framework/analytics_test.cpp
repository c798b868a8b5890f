/*
 * Runs game sessions and animator states on simulated time and reads back the events
 * Engine::Analytics recorded. The first test drives a bare PostGameResults through resume, pause
 * and finish; the second switches states on the features template and compares the Transition
 * events in order.
 */
#include "engine/device/analytics.h"

#include "games/framework/analytics/post_game_results.h"
#include "tests/support/world_test.h"

namespace ZorvikVune::Platform {
namespace {

using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Pair;

class ToyResults final : public PostGameResults {
public:
    std::string GameName() const override { return "Toy"; }
};

using GameAnalyticsTest = Testing::WorldTest;

TEST_F(GameAnalyticsTest, AResultCountsOnlyTimePlayedAndThenBeginsAfresh) {
    LoadObjects("- {name: Game, GameState: }");
    auto& results = At("Game").Add<ToyResults>();
    results.ResumeGame();
    RunSeconds(2.2f);
    results.Pause();
    RunSeconds(5);
    // The repeated pause adds nothing: 2.2 + 1 seconds are reported as 3, and the 5 seconds
    // between stay out.
    results.Pause();
    results.ResumeGame();
    RunSeconds(1);
    results.LevelReached = 7;
    results.BeatGame = true;
    results.FinishGame();
    RunSeconds(2);
    results.FinishGame();

    auto sent = Engine::Use<Engine::Analytics>().Recent("GameSessionFinished");
    ASSERT_EQ(sent.size(), 2);
    EXPECT_THAT(sent[0], IsSupersetOf({Pair("TimePlayed", "3"), Pair("LevelReached", "7"), Pair("BeatGame", "True")}));
    // No resume came before this finish, so the time is 0 and the level is back at 1, while the
    // highest level of 7 carries over.
    EXPECT_THAT(sent[1], IsSupersetOf({Pair("TimePlayed", "0"), Pair("LevelReached", "1"), Pair("BeatGame", "False"),
                                       Pair("HighestLevelReached", "7")}));
    EXPECT_NE(sent[0]["Playthrough"], sent[1]["Playthrough"]);
}

TEST_F(GameAnalyticsTest, OnlyAMoveToAnotherFeatureIsReported) {
    LoadObjects("- {name: Features, template: app/features}");
    for (const char* state : {"Connect_Drive", "Connect_Start", "Play", "Aim"}) {
        At<Engine::Animator>("Features").Play(state);
        RunFrames(2);
    }
    world.SetInBackground(true);

    std::vector<std::string> moves;
    for (auto& event : Engine::Use<Engine::Analytics>().Recent("Transition")) {
        moves.push_back(event["PreviousMode"] + ">" + event["ModeName"]);
    }
    // Both Connect states belong to one feature, and Play adds no event, so the move to Aim still
    // starts from Connect.
    EXPECT_THAT(moves, ElementsAre(">Connect", "Connect>Aim", "Aim>AppBackgrounded"));
    EXPECT_TRUE(Logged("no game is active"));
}

}  // namespace
}  // namespace ZorvikVune::Platform
