/*
 * Plays the hub around a game: the catalogue that fills the menu, the HUD that starts and pauses,
 * the scores, and taps on the screen. The constructor sets up a profile folder, app version 1.2.0,
 * a persistent HudConnection and a small Toy scene. From there a test writes a catalogue file and
 * loads either the menu through MenuOf or the game with its HUD through Play. The catalogue must
 * be on disk before the scene loads, which is why both helpers write it first.
 */
#include "app/services/content/asset_paths.h"
#include "app/shell/dialogs/modal_dialog.h"
#include "app/shell/flow/scene_flow_controller.h"
#include "engine/device/device.h"
#include "engine/device/files.h"
#include "engine/device/input.h"
#include "engine/ui/rect.h"
#include "games/framework/catalogue/game_list.h"
#include "games/framework/catalogue/game_menu.h"
#include "games/framework/game_manager.h"
#include "games/framework/game_state.h"
#include "games/framework/hud/screen_tap_agent.h"
#include "games/framework/hud_connection.h"
#include "tests/support/world_test.h"

namespace ZorvikVune {
namespace {

using GameManagement::GameManager;
using testing::ElementsAre;

// Keeps presses and releases in the order they arrive, so a tap that was swallowed shows up as a
// gap in the text.
class TapProbe final : public Engine::Component, public Ui::ScreenTapListener {
public:
    void OnScreenTapped(Engine::Vec3, Engine::Vec3) override { heard += "tap "; }
    void OnScreenUntapped() override { heard += "untap "; }

    std::string heard;
};

REGISTER_COMPONENT(TapProbe);

class GameHubTest : public Testing::WorldTest {
protected:
    GameHubTest() {
        // The version set here is the one the catalogue's minimum versions are weighed against.
        Engine::Use<Engine::Device>().Configure({.profileFolder = folder.Path(), .appVersion = "1.2.0"});
        Engine::CreatePersistentObject("Core").Add<HudConnection>();
        AddScene("Toy", R"(
- name: Game
  GameState:
  GraphOwner: {graph: {states: {Running: {do: SetCurrentGame}}}}
  ScreenTapAgent: {listeners: [.]}
  TapProbe:)");
    }

    void WriteCatalogue(std::string_view json) {
        Engine::WriteFile(GameManagement::GameListProvider::ListPath(), json);
    }

    // Writes a catalogue with this one game, loads the Toy scene in place of what was there and
    // adds the HUD. The state returned belongs to that load, so a test that calls Play again has
    // to fetch it anew.
    GameState& Play(std::string_view id) {
        WriteCatalogue(
            fmt::format(R"({{"Games": [{{"_id": "{}", "_sceneName": "Toy", "_displayedHudElements": 4099}}]}})", id));
        world.LoadScene("Toy", Engine::LoadMode::Single);
        world.LoadScene("GameHUD");
        RunFrames(2);
        At<UiContext>("Hud").Activate();  // As the flow does, once the HUD is in front.
        return At<GameState>("Game");
    }

    std::vector<std::string> MenuOf(std::string_view json) {
        WriteCatalogue(json);
        world.LoadScene("GameSelection", Engine::LoadMode::Single);
        RunFrames(2);
        std::vector<std::string> ids;
        for (const auto* item : world.FindAll<GameManagement::GameMenuItem>()) {
            ids.push_back(item->GetGame().Id);
        }
        return ids;
    }

    // Press and release are queued together, and the frames that follow let the input reach its
    // listeners.
    void TapAt(Engine::Vec2 place) {
        Engine::Use<Engine::Input>().QueuePointer(Engine::PointerAction::Press, 0, place);
        Engine::Use<Engine::Input>().QueuePointer(Engine::PointerAction::Release, 0, place);
        RunFrames(3);
    }
};

TEST_F(GameHubTest, TheMenuListsInReverseWhatThisAppCanPlay) {
    // A minimum equal to the app's version passes, and so does none at all. A higher one, one that
    // can't be parsed and a scene name with a path in it are left out, and the two that remain
    // come in reverse.
    EXPECT_THAT(MenuOf(R"({"Games": [
        {"_id": "same", "_sceneName": "Toy", "_minAppVersionString": "1.2.0"},
        {"_id": "newer", "_sceneName": "Toy", "_minAppVersionString": "1.3.0"},
        {"_id": "garbled", "_sceneName": "Toy", "_minAppVersionString": "soon"},
        {"_id": "elsewhere", "_sceneName": "../../Toy"},
        {"_id": "plain", "_sceneName": "Toy"}]})"),
                ElementsAre("plain", "same"));
    EXPECT_TRUE(Logged("Requires version 1.3.0; app is version 1.2.0"));

    for (const char* broken : {"", "{", R"({"Games": 3})", R"({"Games": []})"}) {
        // The log is emptied so that the message found belongs to this catalogue and not to the
        // one before.
        log.clear();
        EXPECT_THAT(MenuOf(broken), testing::IsEmpty()) << broken;
        EXPECT_TRUE(Logged("Failed to load any games")) << broken;
    }
}

TEST_F(GameHubTest, TheHighScoreFollowsTheScoreAndIsKeptForEachGame) {
    GameState& state = Play("first");
    EXPECT_TRUE(state.PauseButton()->IsShowing());
    EXPECT_FALSE(state.BorderMeter()->IsShowing());
    state.SetScore(1234);
    EXPECT_EQ(state.ScoreHud()->Owner().GetInChildren<Engine::Text>()->GetText(), "1,234");
    // Falling back to 10 must leave the best at 1234, which is read again below after another game
    // has been played.
    state.SetScore(10);

    EXPECT_EQ(Play("second").HighScore(), 0);
    EXPECT_EQ(Play("first").HighScore(), 1234);
    // The score is not kept between loads, unlike the best.
    EXPECT_EQ(At<GameState>("Game").Score(), 0);
}

// The best as it stood when the game began has to be beaten; once the game has ended, its score stays.
TEST_F(GameHubTest, ANewBestBeatsTheBestAsItStoodWhenTheGameBegan) {
    GameState& state = Play("first");
    state.SetHighScore(100);
    world.FindFirst<GameManager>()->StartGame();
    // Equalling the best of 100 is not a new best; 120 is, and the high score moves up with it.
    state.SetScore(100);
    EXPECT_FALSE(state.IsNewBest());
    state.SetScore(120);
    EXPECT_TRUE(state.IsNewBest());
    EXPECT_EQ(state.HighScore(), 120);

    state.EndScoring();
    // Scoring has ended, so 150 changes neither the score nor the best.
    state.SetScore(150);
    EXPECT_EQ(state.Score(), 120);
    EXPECT_EQ(state.HighScore(), 120);

    // A game that starts over in place weighs its score against the best as it is then.
    state.BeginScoring();
    state.SetScore(0);
    // The best at the start is now 120, so the same 120 that was a record a moment ago no longer
    // is.
    state.SetScore(120);
    EXPECT_FALSE(state.IsNewBest());
    EXPECT_EQ(state.BestAtStart(), 120);
}

TEST_F(GameHubTest, TheHudStartsTheGameOnceAndThenPausesAndResumesIt) {
    GameState& state = Play("first");
    std::string heard;
    state.StartGame.Subscribe(&state, [&] { heard += "start "; });
    state.UnpauseGame.Subscribe(&state, [&] { heard += "resume "; });
    state.PauseGame.Subscribe(&state, [&] { heard += "pause "; });
    state.OnDialogOpen.Subscribe(&state, [&] { heard += "dialog "; });

    GameManager& hud = *world.FindFirst<GameManager>();
    // Nothing has started yet, so this pause is not passed on: the text below begins with "start".
    hud.PauseGame();
    hud.StartGame();
    ModalDialogInitializer dialog;
    ModalPanel::DialogOpened.Raise(dialog);
    hud.PauseGame();
    hud.OnConnectionScreenOpened();
    // The game has already started once, so this call is heard as "resume".
    hud.StartGame();
    EXPECT_EQ(heard, "start pause dialog pause dialog resume ");
}

TEST_F(GameHubTest, NeitherThePauseButtonNorATapInAPauseIsAGameTap) {
    Play("first");
    RunSeconds(1);
    TapAt({300, 1000});
    TapAt(Engine::ScreenBoxOf(world.FindByTag("PauseButton")->Child(0)).Center());
    At("Game").GetScene()->SetPaused(true);
    TapAt({300, 1000});
    // Three taps give a single "tap": the one in open play. A release may still be heard without
    // its press.
    EXPECT_EQ(At<TapProbe>("Game").heard, "tap untap untap ");
}

}  // namespace
}  // namespace ZorvikVune
