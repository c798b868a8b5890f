/*
 * Opens dialogs through their openers and follows what the shell's single priority panel shows.
 * The shell must be loaded first, as the panel and its card belong to it. A test then adds
 * openers, lets the panel settle, reads the title and clicks the confirm button, whose effect
 * comes back through the events the fixture subscribes to. Together the tests pin down who takes
 * over, who waits, when a dialog may close and which action fires.
 */
#include "app/shell/dialogs/dialog_openers.h"
#include "engine/device/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "tests/support/world_test.h"

namespace ZorvikVune {
namespace {

using testing::ElementsAre;

class ModalDialogTest : public Testing::WorldTest, public Engine::Tracked {
protected:
    void LoadShell() { LoadObjects("- {name: Shell, template: app/shell/core}"); }

    // Its title is the key, which has no text.
    OpenPriorityModalDialogBehaviour& AddDialog(const std::string& name, const std::string& priority) {
        // One name serves as object name and title, so a title read from the card tells which
        // opener it came from.
        LoadObjects(fmt::format(R"(
- name: {0}
  OpenPriorityModalDialogBehaviour:
    dialogParams:
      title: {0}
      priority: {1}
      prefabToSpawn: template:ui/card
      yesEvent: OpenPriorityModalDialogBehaviour.Acknowledge)",
                                name, priority));
        auto& opener = At<OpenPriorityModalDialogBehaviour>(name);
        // The name is captured by value because the callback runs long after the reference
        // parameter has ended.
        opener.DialogParams().YesEvent.Subscribe(this, [this, name] { confirmed.push_back(name); });
        return opener;
    }

    Engine::Object& Card(const std::string& part) { return At("Shell/PriorityDialog/Sheet/Card/" + part); }

    // Empty if no dialog shows.
    std::string SettledTitle() {
        // Gives a change of dialog time to finish, so a title read here is not one on its way out.
        RunSeconds(1);
        // Each reading also checks that the shared flag agrees with what is visible, since other
        // components go by that flag.
        EXPECT_EQ(DialogIsShowingSingletonBehaviour::Instance()->DialogIsShowing(), Card("Title").IsActive());
        return Card("Title").IsActive() ? Card("Title").Require<Engine::Text>().GetText() : "";
    }

    void Confirm() { Card("Confirm/Button").Require<Engine::Button>().Click(); }

    // Kept in order and not cleared, so expectations list the confirmations since the test began.
    std::vector<std::string> confirmed;
};

TEST_F(ModalDialogTest, AHigherDialogTakesOverAndOnlyItsOwnActionFires) {
    LoadShell();
    AddDialog("Medium", "Medium").OpenDialog();
    EXPECT_EQ(SettledTitle(), "Medium");
    EXPECT_FALSE(Card("Cancel/Button").IsActive());

    AddDialog("High", "High").OpenDialog();
    EXPECT_EQ(SettledTitle(), "High");
    // The content of the dialog that was displaced must be removed, or both would sit on the card.
    EXPECT_EQ(Card("Content").ChildCount(), 1);
    Confirm();
    EXPECT_THAT(confirmed, ElementsAre("High"));

    // The displaced dialog was not dropped: it returns by itself with its action still unfired.
    EXPECT_EQ(SettledTitle(), "Medium");
    Confirm();
    EXPECT_EQ(SettledTitle(), "");
    EXPECT_THAT(confirmed, ElementsAre("High", "Medium"));
}

TEST_F(ModalDialogTest, TheRestWaitInTheirOrderAndMayOutliveTheirOpener) {
    LoadShell();
    auto& first = AddDialog("First", "High");
    first.OpenDialog();
    AddDialog("Second", "Low").OpenDialog();
    AddDialog("Third", "Medium").OpenDialog();
    // Opening a dialog that is already up must not show it a second time, which the list of titles
    // below would reveal.
    first.OpenDialog();
    EXPECT_TRUE(Logged("Duplicate dialog queued, removing"));
    // Destroyed while its dialog is still waiting. The dialog must appear all the same, without
    // reaching back to its opener.
    At("Second").Destroy();

    // Third has a higher priority than Second but comes after it: among those waiting behind
    // First, the order of opening decides.
    for (const char* title : {"First", "Second", "Third", ""}) {
        EXPECT_EQ(SettledTitle(), title);
        Confirm();
    }
}

TEST_F(ModalDialogTest, ADialogThatIsWithdrawnBeforeItShowsLeavesTheFormerOneWorking) {
    LoadShell();
    AddDialog("Low", "Low").OpenDialog();
    auto& high = AddDialog("High", "High");
    SettledTitle();
    // No frame runs between opening and withdrawing, so the takeover is undone before it can be
    // seen. The risk is that the lower dialog remains visible but no longer responds.
    high.OpenDialog();
    high.CancelDialog();
    EXPECT_EQ(SettledTitle(), "Low");
    Confirm();
    EXPECT_THAT(confirmed, ElementsAre("Low"));
}

TEST_F(ModalDialogTest, AShowerKeepsItsDialogUpForItsLeastTimeOfRealTime) {
    LoadShell();
    // Closing is asked for after half a second. With a least time of 2 it must be put off until 2,
    // and with 0 it happens at 0.5, hence the maximum of the two below.
    for (const float least : {2.0f, 0.0f}) {
        LoadObjects(fmt::format(R"(
- name: Notice
  OpenPriorityModalDialogBehaviour: {{dialogParams: {{title: Notice}}}}
  MinDurationPriorityDialogShower: {{modalDialogOpener: ., minDuration: {}}})",
                                least));
        // Empty until the panel reports closing, which separates a dialog that stayed open from
        // one that closed too early.
        std::optional<double> closedAfter;
        PriorityModalPanelBehaviour::Instance()->AllDialogsClosed.Subscribe(
            this, [&] { closedAfter = Engine::Time::RealNow(); });
        // At half speed a wait of two scaled seconds would take four real ones, so the expected
        // time holds only if real time is measured.
        Engine::Time::SetScale(0.5f);
        At("Notice").Send("OpenDialog");
        const double opened = Engine::Time::RealNow();
        RunSeconds(0.5f);
        At("Notice").Send("CloseDialog");
        RunSeconds(2);
        ASSERT_TRUE(closedAfter);
        EXPECT_NEAR(*closedAfter - opened, std::max(least, 0.5f), 0.05);
        // The callback refers to a variable of this round of the loop, so it must be gone before
        // the round ends.
        PriorityModalPanelBehaviour::Instance()->AllDialogsClosed.UnsubscribeAll(this);
        At("Notice").Destroy();
        RunFrames();
    }
    Engine::Time::SetScale(1);
}

TEST_F(ModalDialogTest, TheRenamingNoticeShowsOnceAndOnlyToLongTimeUsers) {
    auto& preferences = Engine::Use<Engine::Preferences>();
    // Plays one start of the app: the count is set before the shell loads, and the shell is
    // removed afterwards. Preferences stay, so one launch can influence the next.
    const auto launch = [&](int launchCount) {
        preferences.SetInt("LaunchCount", launchCount);
        LoadShell();
        const bool shown = !SettledTitle().empty();
        At("Shell").Destroy();
        RunFrames();
        return shown;
    };
    EXPECT_TRUE(launch(3));
    // Not shown again, as the launch before has already shown it.
    EXPECT_FALSE(launch(4));

    preferences.DeleteAll();
    // With everything forgotten, a launch counted as 2 shows nothing, and it also settles the
    // matter for good: the count of 3 that sufficed above no longer brings up the notice.
    EXPECT_FALSE(launch(2));
    EXPECT_FALSE(launch(3));
}

}  // namespace
}  // namespace ZorvikVune
