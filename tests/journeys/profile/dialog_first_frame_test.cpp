#include <gtest/gtest.h>

#include "app/shell/dialogs/modal_dialog.h"
#include "engine/device/opener.h"
#include "engine/device/storage.h"
#include "engine/scene/world.h"
#include "engine/ui/rect.h"
#include "tools/driver/driver.h"

namespace {

// The dialogs that offer one button, and what opens each. Each shows from its first frame as it stays: the card as
// high, and no "Not now", which only a dialog that can be turned down has.
struct OneButtonDialog {
    const char* title;
    void (*open)();
};

const OneButtonDialog kDialogs[] = {
    {"This phone is full", [] { Engine::Use<Engine::Storage>().ReportFull("a test's record"); }},
    {"The page did not open", [] { Engine::Use<Engine::Opener>().OpenFailed.Raise(); }},
};

TEST(profile, a_dialog_with_one_button_shows_so_from_its_first_frame) {
    for (const OneButtonDialog& dialog : kDialogs) {
        SCOPED_TRACE(dialog.title);
        Tools::Driver driver;
        driver.Play("include steps/first_run.script");
        auto& panel = Engine::World::Current().FindFirst<ZorvikVune::PriorityModalPanelBehaviour>()->Owner();
        Engine::Object& sheet = *panel.Find("Sheet");
        Engine::Object& cancel = *panel.Find("Sheet/Card/Cancel/Button");
        const Engine::Rect& card = panel.Find("Sheet/Card")->Require<Engine::Rect>();

        dialog.open();
        ASSERT_TRUE(driver.WaitFor([&] { return sheet.IsActive(); }, 2));
        std::vector<float> heights;
        for (int frame = 0; frame < Tools::FramesIn(1); ++frame) {
            EXPECT_FALSE(cancel.IsActive()) << "frame " << frame;
            heights.push_back(card.Size().y);
            driver.RunFrames();
        }
        driver.Until(dialog.title);
        EXPECT_EQ(std::ranges::count(heights, heights.back()), std::ssize(heights));
    }
}

}  // namespace
