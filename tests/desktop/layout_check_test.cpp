/*
 * Runs a layout watch over small canvases written as YAML and compares the faults it reports with
 * the one that each case expects. For each case the test loads the objects under a canvas of their
 * own, looks once so that the watch has positions to compare with, lets frames pass, and looks
 * again for the verdict. The watch and the scene belong to one case, so neither positions nor
 * objects carry over to the next.
 */
#include "tests/support/world_test.h"
#include "tools/driver/layout.h"

namespace Tools {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

// `objects` is the inside of a YAML list without its brackets, because the test sets it between
// those of the canvas's children. `fault` is a part of the expected message, not the whole.
struct Case {
    const char* what;
    const char* objects;
    // Empty where the layout is sound.
    const char* fault;
};

// Objects given no position are centred on (360, 640), so a button of 200 by 88 spans 360 ± 100
// and 640 ± 44: [260 596 - 460 684]. A text is reported by what it covers, not by its box: 'a
// note' has a box 300 wide but spans only 318 to 402.
const Case kCases[] = {
    {"two texts in one place",
     "{name: A, Rect: {size: [300, 60]}, Text: {text: first}}, {name: B, Rect: {size: [300, 60]}, Text: {text: "
     "second}}",
     "overlaps 'second'"},
    {"a text over a button of another",
     "{name: Go, Rect: {size: [200, 88]}, Button: }, {name: Note, Rect: {size: [300, 40]}, Text: {text: a note}}",
     "lies over 'Go' [260 596 - 460 684]"},
    {"a button's own label", "{name: Go, Rect: {size: [300, 88]}, Button: , children: [{name: L, Text: {text: go}}]}",
     ""},
    {"a title set on a card",
     "{name: Card, Rect: {size: [400, 200]}, Panel: {color: card}}, {name: T, Rect: {size: [300, 40]}, Text: {text: a "
     "title}}",
     ""},
    {"a line across the edge of a panel",
     "{name: Pill, Rect: {size: [200, 60], y: 30}, Panel: {color: card}}, {name: Line, Rect: {size: [600, 40]}, Text: "
     "{text: a line that runs across the pill}}",
     "lies over 'Pill'"},
    {"a button that a dialog's card hides where they meet",
     "{name: Go, Rect: {x: 350, size: [200, 88]}, Button: , Panel: }, {name: Dialog, Rect: {size: [600, 400]}, Panel: "
     "{color: card}, children: [{name: M, Rect: {size: [560, 40]}, Text: {text: a message that reaches far across}}]}",
     ""},
    {"a text that a control drawn after it hides",
     "{name: Note, Rect: {size: [300, 40]}, Text: {text: a note}}, {name: Pick, Rect: {size: [400, 88]}, Button: , "
     "Panel: }",
     "'a note' [318 622 - 402 658] is hidden under 'Pick' [160 596 - 560 684]"},
    {"a screen's text that a dialog's card hides",
     "{name: Note, Rect: {size: [300, 40]}, Text: {text: a note}}, {name: Dialog, Rect: {size: [600, 400]}, Panel: "
     "{color: card}}",
     ""},
    {"a text too long for its box",
     "{name: Tight, Rect: {size: [100, 40]}, Text: {text: far too long for it, wrap: false}}", "runs past its box"},
    {"a text past the screen's edge", "{name: Edge, Rect: {x: 360, size: [200, 40]}, Text: {text: off the edge}}",
     "runs past the screen"},
};

class LayoutCheckTest : public Testing::WorldTest {};

// A look sees only what lay where it did at the look before.
TEST_F(LayoutCheckTest, TextsOverOthersOrPastTheirRoomAreFoundOnceTheyHaveComeToRest) {
    for (const Case& each : kCases) {
        SCOPED_TRACE(each.what);
        Engine::Scene& scene = LoadObjects(fmt::format("- {{name: UI, Canvas: , children: [{}]}}", each.objects));
        Layout::PhoneWatch watch;
        EXPECT_THAT(watch.Look(), IsEmpty());
        RunFrames();
        const std::vector<std::string> faults = watch.Look();
        if (*each.fault == 0) {
            EXPECT_THAT(faults, IsEmpty());
        } else {
            // Further messages beside the matching one do not fail the case.
            EXPECT_THAT(faults, Contains(HasSubstr(each.fault)));
        }
        // Without this the texts of one case would still be on the screen to overlap those of the
        // next.
        world.UnloadScene(scene.Name());
        RunFrames();
    }
}

}  // namespace
}  // namespace Tools
