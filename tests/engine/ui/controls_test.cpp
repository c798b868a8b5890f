/*
 * Drives the UI controls as a player would, by queued pointer, key and text input, and checks what
 * they report, sound and show. Each test loads a small canvas from text, finds its objects by path
 * under "UI" and runs frames so that the input takes effect. Buttons write their events into a
 * list kept by the fixture, which shows both the order of events and the lack of them. Dragged
 * views also get time to settle before their resting place is compared.
 */
#include "engine/audio/audio.h"
#include "engine/device/input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/screen_query.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/toggle.h"
#include "tests/support/world_test.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using enum PointerAction;

// Half of the 720 by 1280 screen each way, where a rectangle without an anchor or offset has its
// centre.
const Vec2 kMiddle{360, 640};

class ControlsTest : public Testing::WorldTest {
protected:
    void Load(const std::string& children) { LoadObjects("- {name: UI, Canvas: , children: [" + children + "]}"); }

    // Runs the world after each action, so a press and its release are never handled together.
    void Point(PointerAction action, Vec2 position, int id = kMouseId) {
        Use<Input>().QueuePointer(action, id, position);
        RunFrames();
    }

    void Tap(Vec2 position) {
        Point(Press, position);
        Point(Release, position);
    }

    // Moves in equal steps and ends exactly on the target, so fewer frames make a faster drag: 600
    // units in 4 frames is 150 a frame, a fling, while 60 in 60 frames is a slow pull. A count of
    // 0 gives a press and a release without a move.
    void Drag(Vec2 from, Vec2 to, int frames) {
        Point(Press, from);
        for (int frame = 1; frame <= frames; ++frame) {
            Point(Move, Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
        }
        Point(Release, to);
    }

    // Writes "up" for each release and "click" for each click, so "up" alone means a press that
    // ended without a click.
    void Watch(const std::string& path) {
        Button& button = At<Button>(path);
        button.Released.Subscribe(&button, [this] { heard.push_back("up"); });
        button.Clicked.Subscribe(&button, [this] { heard.push_back("click"); });
    }

    static std::vector<std::string> Texts() {
        std::vector<std::string> texts;
        for (const ScreenItem& item : VisibleTexts()) {
            texts.push_back(item.text);
        }
        return texts;
    }

    std::vector<std::string> heard;
};

TEST_F(ControlsTest, AButtonClicksOnlyWhenItsOwnPointerIsReleasedOverIt) {
    Load("{name: Go, Rect: , Button: }");
    Watch("UI/Go");

    // The release outside the button and the cancelled press each end in "up" with no click.
    Drag(kMiddle, {10, 10}, 2);
    Point(Press, kMiddle);
    Point(Cancel, kMiddle);
    EXPECT_THAT(heard, ElementsAre("up", "up"));

    heard.clear();
    Point(Press, kMiddle, 0);
    // Pointer 0 already holds the button, so pointer 1 can come and go over it without being
    // heard. The click waits for pointer 0.
    Point(Press, kMiddle, 1);
    Point(Release, kMiddle, 1);
    EXPECT_TRUE(heard.empty());
    Point(Release, kMiddle, 0);
    EXPECT_THAT(heard, ElementsAre("up", "click"));
    EXPECT_EQ(Use<Audio>().TimesPosted("Play_UI_Click"), 1);
}

TEST_F(ControlsTest, ASwitchSoundsTheSideItSwitchesTo) {
    Load("{name: Switch, Rect: , Toggle: }");
    Tap(kMiddle);
    EXPECT_TRUE(At<Toggle>("UI/Switch").IsOn());
    Tap(kMiddle);
    EXPECT_EQ(Use<Audio>().TimesPosted("Play_UI_Toggle_On"), 1);
    EXPECT_EQ(Use<Audio>().TimesPosted("Play_UI_Toggle_Off"), 1);
    EXPECT_EQ(Use<Audio>().TimesPosted("Play_UI_Click"), 0);
}

TEST_F(ControlsTest, WhatIsInFrontTakesThePress) {
    Load(R"({name: Front, Canvas: {order: 5}, Group: , HitArea: }, {name: Go, Rect: , Button: },
            {name: Decoration, Panel: })");
    Group& front = At<Group>("UI/Front");
    // The front canvas covers Go, so the hit is its own and nothing counts as tappable.
    EXPECT_EQ(HitTest(kMiddle), &At("UI/Front"));
    EXPECT_TRUE(TappableThings().empty());

    front.SetBlocksPointers(false);
    // The decoration comes after Go and lies over it, but a panel alone does not take the press
    // from the button.
    EXPECT_EQ(PressTargetAt(kMiddle), &At("UI/Go"));

    front.SetBlocksPointers(true);
    // A group that cannot be seen lets presses through even though it is set to block them.
    front.SetAlpha(0);
    EXPECT_EQ(PressTargetAt(kMiddle), &At("UI/Go"));
}

TEST_F(ControlsTest, ALockedGroupSwallowsTaps) {
    Load("{name: Lock, Group: {interactable: false}, children: [{name: Go, Rect: , Button: }]}");
    Watch("UI/Lock/Go");
    Tap(kMiddle);
    // A click made by code is refused like a tap, and neither gives so much as an "up".
    At<Button>("UI/Lock/Go").Click();
    EXPECT_TRUE(heard.empty());
}

TEST_F(ControlsTest, OnlyTextsThatCanBeSeenAreReported) {
    // Each text but one is hidden in a way of its own: by a later panel at the same spot, by a
    // group with alpha 0, by a centre at x 360 + 900 = 1260 on a screen 720 wide, and by the edge
    // of a mask.
    Load(R"({name: Covered, Rect: {y: 300}, Text: {text: covered}}, {name: Cover, Rect: {y: 300, size: 200}, Panel: },
            {name: Faded, Group: {alpha: 0}, Text: {text: faded}}, {name: Away, Rect: {x: 900}, Text: {text: away}},
            {name: Window, Rect: , Mask: , children: [
                {name: In, Text: {text: seen}}, {name: Out, Rect: {y: -200}, Text: {text: clipped}}]})");
    EXPECT_THAT(Texts(), ElementsAre("seen"));
}

TEST_F(ControlsTest, ASliderFollowsThePointerAndReportsOnlyChanges) {
    Load("{name: S, template: ui/slider, Slider: {maxValue: 100, wholeNumbers: true}}");
    Slider& slider = At<Slider>("UI/S");
    slider.ValueChanged.Subscribe(&slider, [this](float value) { heard.push_back(fmt::format("{}", value)); });

    Tap(kMiddle);
    EXPECT_EQ(ScreenBoxOf(At("UI/S/Track/Handle")).Center(), kMiddle);
    // The press finds the value already at 50 and reports nothing. The pointer then leaves the
    // slider in height, but the drag still follows it to the end of the track.
    Drag(kMiddle, {719, 100}, 1);
    // Held to the maximum of 100, which the value already has, so there is no third report.
    slider.SetValue(500);
    EXPECT_THAT(heard, ElementsAre("50", "100"));
}

TEST_F(ControlsTest, DraggingAListScrollsItAndTakesThePressFromItsButton) {
    Load(R"({name: View, Rect: {size: 400}, Mask: , ScrollView: {content: Items}, children: [
            {name: Items, Rect: {anchor: top-edge, height: 1000}, Button: }]})");
    Watch("UI/View/Items");
    ScrollView& view = At<ScrollView>("UI/View");

    // The content is 1000 high in a view of 400, which leaves 600 to scroll; 150 of that is 0.25.
    // Once the drag scrolls, the button gets its "up" but no click.
    Drag(kMiddle, kMiddle + Vec2(0, 150), 30);
    EXPECT_THAT(heard, ElementsAre("up"));
    EXPECT_NEAR(view.NormalizedPosition(), 0.25f, 0.02f);

    // Asks for 150 + 600 = 750, past the end at 600. The three seconds let the content come back
    // to rest exactly there.
    Drag(kMiddle, kMiddle + Vec2(0, 600), 4);
    RunSeconds(3);
    EXPECT_EQ(view.Content().AnchoredPosition().y, 600);
}

TEST_F(ControlsTest, APageViewSettlesOnOnePageAtATime) {
    Load(
        R"({name: View, PageView: {content: Pages}, children: [{name: Pages, Rect: {anchor: left-edge}, Row: , children: [
            {name: A, Rect: {anchor: fill}}, {name: B, Rect: {anchor: fill}}, {name: C, Rect: {anchor: fill}}]}]})");
    PageView& view = At<PageView>("UI/View");

    // One unit a frame over 60 units is too slow and too short to turn the page.
    Drag(kMiddle, kMiddle - Vec2(60, 0), 60);
    EXPECT_EQ(view.CurrentPage(), 0);

    // Nearly the width of the screen in four moves, yet the view goes on by one page only.
    Drag({700, 640}, {20, 640}, 4);
    RunSeconds(1.5f);
    EXPECT_EQ(view.CurrentPage(), 1);
    EXPECT_EQ(ScreenBoxOf(At("UI/View/Pages/B")), kScreenBox);
}

// Slow drags, quick flings and one past the end all come to rest on a whole step; a position that code sets is kept.
TEST_F(ControlsTest, AViewWithAStepComesToRestOnAWholeStep) {
    Load(R"({name: View, Rect: {size: 400}, Mask: , ScrollView: {content: Items, horizontal: true, snapStep: 150},
            children: [{name: Items, Rect: {anchor: left-edge, width: 1000}}]})");
    ScrollView& view = At<ScrollView>("UI/View");
    // The content moves left as the view scrolls on, so its x is negated to give a distance that
    // grows from 0 to 600.
    const auto offset = [&] { return -view.Content().AnchoredPosition().x; };
    const struct {
        Vec2 from, to;
        int frames;
    } drags[] = {{kMiddle, kMiddle - Vec2(100, 0), 60}, {{600, 640}, {380, 640}, 3}, {{700, 640}, {20, 640}, 2}};
    for (const auto& drag : drags) {
        Drag(drag.from, drag.to, drag.frames);
        RunSeconds(3);
        // Compared exactly, since the view must land on the step and not just near it. The slow
        // drag of 100 has to go on to 150, the nearer step, rather than back to 0.
        EXPECT_EQ(std::fmod(offset(), 150.0f), 0) << offset();
        EXPECT_GT(offset(), 0);
        EXPECT_LE(offset(), 600);
    }
    // 0.3 of 600 is 180, between the steps at 150 and 300, and the view must not pull it to
    // either.
    view.SetNormalizedPosition(0.3f);
    RunSeconds(1);
    EXPECT_FLOAT_EQ(offset(), 180);
}

TEST_F(ControlsTest, AStartHintShowsOnlyWhileTheContentGoesOnBeforeTheView) {
    Load(R"({name: View, Rect: {size: 400}, Mask: , ScrollView: {content: Items, horizontal: true}, children: [
            {name: Items, Rect: {anchor: left-edge, width: 1000}}]},
            {name: Hint, Group: {alpha: 0}, ScrollStartHint: {scrollView: ../View}})");
    ScrollView& view = At<ScrollView>("UI/View");
    const Group& hint = At<Group>("UI/Hint");
    RunFrames();
    EXPECT_EQ(hint.Alpha(), 0);

    view.SetNormalizedPosition(0.5f);
    RunFrames();
    EXPECT_GT(hint.Alpha(), 0);
    EXPECT_LT(hint.Alpha(), 1);
    RunSeconds(0.5f);
    EXPECT_EQ(hint.Alpha(), 1);

    // Half a unit from the start counts as the start, so a remainder that small does not keep the
    // hint up.
    view.SetNormalizedPosition(0.5f / 600);
    RunSeconds(0.5f);
    EXPECT_EQ(hint.Alpha(), 0);
}

TEST_F(ControlsTest, AFieldTakesTypingWhileItHasTheFocus) {
    Load("{name: F, template: ui/input_field, InputField: {characterLimit: 3}}");
    InputField& field = At<InputField>("UI/F");

    Tap(kMiddle);
    // The limit of 3 counts characters, not bytes: "añé" is kept, "xyz" is dropped and Backspace
    // takes the "é". Counted in UTF-8 bytes, "añ" would already fill the field and Backspace would
    // leave "a".
    Use<Input>().QueueText("añéxyz");
    Use<Input>().QueueKey(Key::Backspace, true);
    RunFrames(2);
    EXPECT_THAT(Texts(), ElementsAre("añ"));

    Tap({10, 10});
    Use<Input>().QueueText("z");
    RunFrames();
    EXPECT_EQ(field.GetText(), "añ");
    EXPECT_FALSE(Use<Input>().IsTyping());
}

// As on a phone, the back key first puts the keyboard away; only a press after that is the app's.
TEST_F(ControlsTest, TheBackKeyEndsTypingAndIsNoPressOfBackUntilThen) {
    Load("{name: F, template: ui/input_field}");
    InputField& field = At<InputField>("UI/F");
    std::vector<std::string> ended;
    field.EndEdit.Subscribe(&field, [&](const std::string& text) { ended.push_back(text); });
    Tap(kMiddle);
    Use<Input>().QueueText("ada");
    RunFrames();

    // Tells whether the app sees the press. It is read after exactly one frame, and the second
    // frame keeps this press apart from the next.
    const auto pressBack = [this] {
        Use<Input>().QueueKey(Key::Back, true);
        Use<Input>().QueueKey(Key::Back, false);
        RunFrames(1);
        const bool seen = Use<Input>().WasPressed(Key::Back);
        RunFrames(1);
        return seen;
    };
    EXPECT_FALSE(pressBack());
    EXPECT_FALSE(field.IsFocused());
    EXPECT_THAT(ended, ElementsAre("ada"));
    Use<Input>().QueueText("x");
    RunFrames();
    EXPECT_EQ(field.GetText(), "ada");
    EXPECT_TRUE(pressBack());
}

TEST_F(ControlsTest, ADropdownListsItsOptionsAndClosesOnAChoiceOrOutside) {
    Load("{name: D, template: ui/dropdown, Dropdown: {options: [{text: one}, {text: two}]}}");
    Dropdown& dropdown = At<Dropdown>("UI/D");

    Tap(kMiddle);
    // The first "one" is the closed control's own caption, the other two are the open list. The
    // last text is therefore the option "two", which the next tap picks by its box.
    EXPECT_THAT(Texts(), ElementsAre("one", "one", "two"));
    Tap(VisibleTexts().back().box.Center());
    EXPECT_EQ(dropdown.Value(), 1);
    EXPECT_THAT(Texts(), ElementsAre("two"));

    Tap(kMiddle);
    Tap({10, 1200});
    EXPECT_FALSE(dropdown.IsOpen());
}

}  // namespace
}  // namespace Engine
