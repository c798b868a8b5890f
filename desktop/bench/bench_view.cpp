/*
 * Paints the bench's panel afresh from the state of a const Bench, and changes nothing in it.
 * PaintBench makes a View that holds the painter, the bench and the palette for one call, then
 * runs its parts from the back to the front: panel, heading, floor, keys, voice, what belongs to
 * the selected robot, and last the notices. The boxes come from BenchLayout, which Bench also
 * tests presses against, so what is drawn and what can be pressed stay in the same place.
 */
#include "desktop/bench/bench_view.h"

#include <fmt/core.h>

#include "desktop/bench/floor_view.h"
#include "desktop/bench/layout.h"

namespace Desktop {
namespace {

using namespace BenchLayout;
using Engine::FontWeight;
using Engine::Painter;
using Engine::TextAlign;
using Engine::TextStyle;
using Simulation::RobotSnapshot;

// Each character of keys gets a cap of its own and is looked up with Bench::IsHeld, so it must be
// the capital letter that Bench::SetKey is given.
struct KeyRow {
    std::string_view action;
    std::string_view keys;
};

// Listed from the top down. The rows share the height of kKeyRows evenly, so one more makes all of
// them lower, and their caps smaller.
constexpr KeyRow kKeys[] = {
    {"Tilt robot (or drag it)", "WASD"},
    {"Twist robot", "QE"},
    {"Twist robot slowly", "ZC"},
    {"Shake robot", "F"},
    {"Tilt phone", "IJKL"},
    {"Swing phone (hold, let go)", "G"},
    {"Hold phone upright", "U"},
};

const TextStyle kLabel{.size = 25, .weight = FontWeight::Medium, .align = TextAlign::Left};
const TextStyle kCaption{.size = 22, .weight = FontWeight::Medium};

// Here y grows upwards, so the top is max.y: of a box from 0 to 100, a share of 0.72 is the part
// from 28 to 100.
Box Upper(const Box& box, float share) {
    return {{box.min.x, box.max.y - box.Size().y * share}, box.max};
}

Box Lower(const Box& box, float share) {
    return {box.min, {box.max.x, box.min.y + box.Size().y * share}};
}

// One painting of the bench.
struct View {
    void Heading() const {
        painter.DrawText("Bench", kHeading, {.size = 36, .weight = FontWeight::Bold, .align = TextAlign::Left},
                         palette.text);
        painter.DrawText("simulated robots", kHeading, {.size = 24, .align = TextAlign::Right}, palette.quiet);
    }

    // The two shares add up to more than 1, so the boxes of value and caption overlap by 0.24 of
    // the card's height.
    void Reading(int index, std::string_view value, std::string_view caption, Engine::Color color) const {
        const Box card = Third(kReadings, index);
        painter.DrawBox(card, {.color = palette.card, .radius = 20});
        painter.DrawText(value, Upper(card, 0.72f), {.size = 36, .weight = FontWeight::Bold}, color);
        painter.DrawText(caption, Lower(card, 0.52f), kCaption, palette.quiet);
    }

    void Readings(const RobotSnapshot& robot) const {
        // The remainder is taken after rounding, so that 359.6 reads 0° and not 360°.
        Reading(0, fmt::format("{}°", Engine::RoundToInt(robot.heading) % 360), "heading", palette.text);
        Reading(1, std::to_string(robot.speed), "speed", palette.text);
        Reading(2, fmt::format("{} %", robot.battery), "battery", Bench::IsLow(robot) ? palette.coral : palette.text);
    }

    void KeyRows() const {
        const float height = kKeyRows.Size().y / std::size(kKeys);
        Box row = Upper(kKeyRows, 1.0f / std::size(kKeys));
        for (const auto& [action, keys] : kKeys) {
            painter.DrawText(action, row, kLabel, palette.text);
            // Sets the first cap so that the last one ends flush with the row. With four keys the
            // first centre is 3.5 heights left of max.x + 3 and the last half a height; a cap is 6
            // smaller than the height, so its right edge falls on max.x.
            Vec2 center(row.max.x + 3 - height * (static_cast<float>(keys.size()) - 0.5f), row.Center().y);
            // The charge grows only while G is held and is back at 0 once it is let go, so the bar
            // shows just during the wind-up. It ends 40 units left of the cap's centre.
            if (keys == "G" && bench.SwingCharge() > 0) {
                Track({center.x - 170, center.y}, 130, bench.SwingCharge());
            }
            for (const char key : keys) {
                Keycap(key, Box::Around(center, Vec2(height - 6)));
                center.x += height;
            }
            row = {row.min - Vec2(0, height), row.max - Vec2(0, height)};
        }
    }

    void Keycap(char key, const Box& box) const {
        const bool held = bench.IsHeld(key);
        painter.DrawBox(box, {.color = held ? palette.cyan : palette.card, .radius = 10});
        painter.DrawText({&key, 1}, box, {.size = 22, .weight = FontWeight::Bold}, held ? palette.night : palette.cyan);
    }

    // Gives the end of the filled part.
    Vec2 Track(Vec2 start, float length, float filled) const {
        // Expects filled from 0 to 1; beyond that the filled part would run past the track.
        const Vec2 end = start + Vec2(length * filled, 0);
        painter.DrawLine(start, start + Vec2(length, 0), 8, palette.raised);
        painter.DrawLine(start, end, 8, palette.cyan);
        return end;
    }

    void Slider(const Box& box, float value, std::string_view caption) const {
        constexpr float kKnobRadius = 12;
        // The track is inset by the knob's radius at both ends, so that at 0 and at 1 the knob
        // still lies within the box.
        const Vec2 start(box.min.x + kKnobRadius, Upper(box, 0.6f).Center().y);
        // Track draws its lines while the arguments are worked out, before the circle, so the knob
        // lies on top of them.
        painter.DrawCircle(Track(start, box.Size().x - 2 * kKnobRadius, value), kKnobRadius, {.color = palette.text});
        painter.DrawText(caption, Lower(box, 0.5f), kCaption, palette.quiet);
    }

    void Voice() const {
        const Bench::Voice& voice = bench.GetVoice();
        painter.DrawText("Voice", Upper(kVoiceRow, 0.6f), kLabel, palette.text);
        // At 0 Bench clears the simulated voice, so no level is given, though Decibels would still
        // say -45. A loudness of 0.5 reads -24 dB.
        Slider(kLoudnessSlider, voice.loudness,
               voice.loudness > 0 ? fmt::format("{:.0f} dB", voice.Decibels()) : "real microphone");
        Slider(kPitchSlider, voice.pitch, fmt::format("{:.0f} Hz", voice.Hertz()));
    }

    void Buttons(const RobotSnapshot& robot) const {
        // The order must match the indices in Bench::PressButton: switch, firmware, battery. The
        // labels tell what a press will do, not how the robot is now.
        const std::string_view labels[] = {robot.on ? "Switch off" : "Switch on", "Old firmware",
                                           Bench::BatteryButtonLabel(robot)};
        for (int i = 0; i < 3; ++i) {
            const Box button = Third(kButtons, i);
            painter.DrawBox(button, {.color = palette.quiet.WithAlpha(0.7f), .radius = 32, .outline = 2});
            painter.DrawText(labels[i], button, kCaption, palette.text);
        }
    }

    void AllowButton() const {
        painter.DrawBox(kAllowButton, {.color = palette.amber, .radius = 32});
        painter.DrawText("Phone settings: allow all", kAllowButton, {.size = 26, .weight = FontWeight::SemiBold},
                         palette.night);
    }

    void UnopenedPageNotice() const {
        painter.DrawBox(kUnopenedPageNotice, {.color = palette.coral, .radius = 32});
        painter.DrawText("No browser could open the page", kUnopenedPageNotice,
                         {.size = 26, .weight = FontWeight::SemiBold}, palette.night);
    }

    // PaintBench fills these by position, so their order matters. They are references, so a View
    // must not outlive the call that made it.
    Painter& painter;
    const Bench& bench;
    const Palette& palette;
};

}  // namespace

void PaintBench(Painter& painter, const Bench& bench, const Palette& palette) {
    const View view{painter, bench, palette};
    painter.DrawBox(kPanel, {.color = Engine::Lerp(palette.desk, palette.night, 0.65f), .radius = 36});
    view.Heading();
    PaintFloor(painter, bench, palette);
    view.KeyRows();
    view.Voice();
    // Null on an empty floor: then there are no readings and no buttons, and Bench ignores presses
    // where the buttons would be.
    if (const RobotSnapshot* robot = bench.Selected()) {
        view.Readings(*robot);
        view.Buttons(*robot);
    }
    if (bench.ShowsPhoneSettings()) {
        view.AllowButton();
    }
    if (bench.ShowsUnopenedPage()) {
        view.UnopenedPageNotice();
    }
}

}  // namespace Desktop
