#include "desktop/bench/floor_plan.h"

#include <numeric>
#include <random>

#include <gmock/gmock.h>

#include "desktop/bench/layout.h"

namespace Desktop {
namespace {

using Engine::Vec2;
using Simulation::LinkState;
using Simulation::Model;
using Simulation::RobotSnapshot;
using testing::Contains;
using testing::Not;

// What a person sees of a plan: each line, where it is, and the close-up.
std::vector<std::string> Shown(const FloorPlan& plan) {
    std::vector<std::string> shown;
    for (const FloorText& line : plan.Texts()) {
        shown.push_back(fmt::format("{} at {} {}", line.text, line.letters.min.x, line.letters.min.y));
    }
    if (plan.ShowsCloseUp()) {
        shown.push_back(fmt::format("close-up at {} {}", plan.CloseUpPlace().min.x, plan.CloseUpPlace().min.y));
    }
    return shown;
}

// A crowd of the five models, standing at random within so many metres of a place.
std::vector<RobotSnapshot> Crowd(size_t count, glm::vec2 around, float spread, std::mt19937& random) {
    std::uniform_real_distribution<float> within(-spread, spread);
    std::vector<RobotSnapshot> robots(count);
    for (size_t index = 0; index < count; ++index) {
        robots[index].name = fmt::format("ZV-{:05}", index);
        robots[index].model = static_cast<Model>(index % 5);
        robots[index].x = around.x + within(random);
        robots[index].y = around.y + within(random);
    }
    return robots;
}

// Of every line, the first robot other than its own that reaches into its letters, or another line that it overlaps.
std::optional<std::string> Clash(const FloorPlan& plan, const std::vector<RobotSnapshot>& robots) {
    for (const FloorText& line : plan.Texts()) {
        const Engine::Box& letters = line.letters;
        for (const RobotSnapshot& robot : robots) {
            const Vec2 center = BenchLayout::PlaceOf(robot);
            const float apart = glm::distance(center, glm::clamp(center, letters.min, letters.max));
            if (&robot != line.robot && apart < BenchLayout::RadiusOf(robot.model)) {
                return fmt::format("{} lies over {}", line.text, robot.name);
            }
        }
        for (const FloorText& other : plan.Texts()) {
            const Vec2 shared = glm::min(letters.max, other.letters.max) - glm::max(letters.min, other.letters.min);
            if (&other != &line && shared.x > 0 && shared.y > 0) {
                return fmt::format("{} overlaps {}", line.text, other.text);
            }
        }
    }
    return std::nullopt;
}

struct Case {
    const char* what;
    size_t count;
    float spread;  // Metres from the middle of the floor; it is 4 across.
    // Few robots seldom meet, so they take many changes to meet in every way.
    int changes;
};

// Every way in which a robot changes what the floor shows: it moves, it is switched off or connects, it is selected,
// its matrix lights up. After each change the plan kept from frame to frame shows what a plan made anew would, and no
// line lies over another or over a robot not its own.
TEST(FloorPlans, KeptFromChangeToChangeTheyShowWhatAPlanMadeAnewWould) {
    const Case cases[] = {
        {"a few, far apart", 6, 1.8f, 2000},
        {"a floor full", 60, 2, 400},
        {"a heap", 400, 0.6f, 120},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        std::mt19937 random(static_cast<unsigned>(each.count));
        std::vector<RobotSnapshot> robots = Crowd(each.count, {0, 0}, each.spread, random);
        std::uniform_real_distribution<float> within(-each.spread, each.spread);
        std::uniform_int_distribution<size_t> anyRobot(0, each.count - 1);
        size_t selected = 0;
        FloorPlan kept;
        kept.Update(robots, {}, selected);
        for (int step = 0; step < each.changes; ++step) {
            SCOPED_TRACE(step);
            std::vector<size_t> changed;
            for (int robot = 0; robot < 3; ++robot) {
                const size_t index = anyRobot(random);
                RobotSnapshot& changing = robots[index];
                switch (random() % 5) {
                    case 0:
                        changing.x = within(random);
                        changing.y = within(random);
                        break;
                    case 1:
                        changing.x += 0.05f;
                        break;
                    case 2:
                        changing.on = !changing.on;
                        break;
                    case 3:
                        changing.link =
                            changing.link == LinkState::Connecting ? LinkState::Connected : LinkState::Connecting;
                        break;
                    default:
                        changing.picture = changing.picture ? std::nullopt : std::optional(Simulation::Picture{{{9}}});
                }
                changed.push_back(index);
            }
            if (step % 10 == 0) {
                selected = anyRobot(random);
            }
            kept.Update(robots, changed, selected);
            FloorPlan anew;
            anew.Update(robots, {}, selected);
            ASSERT_EQ(Shown(kept), Shown(anew));
            ASSERT_EQ(Clash(kept, robots), std::nullopt);
        }
    }
}

// Robots in a row, so close that each one's name meets its neighbours' but no further: the names go below and above in
// turn from the selected one, and selecting its neighbour turns every one after them the other way.
TEST(FloorPlans, AChangeGoesAlongARowOfNamesAsFarAsItReaches) {
    std::vector<RobotSnapshot> robots(7);
    for (size_t index = 0; index < robots.size(); ++index) {
        robots[index].name = fmt::format("ZV-{:05}", index);
        robots[index].x = (-200 + 60 * static_cast<float>(index)) / BenchLayout::kUnitsPerMetre;
    }
    const auto below = [&](const FloorPlan& plan) {
        std::string sides;
        for (const RobotSnapshot& robot : robots) {
            const auto line = std::ranges::find(plan.Texts(), &robot, &FloorText::robot);
            sides += line == plan.Texts().end()                             ? '-'
                     : line->box.Center().y < BenchLayout::PlaceOf(robot).y ? 'v'
                                                                            : '^';
        }
        return sides;
    };
    FloorPlan kept;
    kept.Update(robots, {}, 0);
    ASSERT_EQ(below(kept), "v^v^v^v");
    kept.Update(robots, {}, 1);
    FloorPlan anew;
    anew.Update(robots, {}, 1);
    EXPECT_EQ(below(anew), "^v^v^v^");
    EXPECT_EQ(Shown(kept), Shown(anew));
}

// A robot is looked at again only when something near it has changed: a heap of robots in one corner, each changed
// without a word to the plan, still shows as it was planned while a robot in the far corner rolls about.
TEST(FloorPlans, ARobotIsLookedAtOnlyWhenSomethingNearItChanges) {
    std::mt19937 random(7);
    std::vector<RobotSnapshot> robots = Crowd(2000, {-1.4f, 1.4f}, 0.5f, random);
    robots.push_back({.name = "ZJ-ROLLS", .model = Model::Jexo, .x = 1.2f, .y = -1.2f});
    const size_t rolling = robots.size() - 1;
    FloorPlan plan;
    plan.Update(robots, {}, rolling);
    const std::vector<std::string> planned = Shown(plan);
    const std::vector<std::string> heap(planned.begin() + 1, planned.end());
    ASSERT_THAT(heap, Not(testing::IsEmpty()));

    for (size_t index = 0; index < rolling; ++index) {
        robots[index].name = "ZV-RENAMED";
    }
    for (int step = 0; step < 20; ++step) {
        robots[rolling].x -= 0.01f;
        robots[rolling].on = step % 2 == 0;
        plan.Update(robots, std::vector{rolling}, rolling);
    }
    const std::vector<std::string> shown = Shown(plan);
    EXPECT_EQ(std::vector(shown.begin() + 2, shown.end()), heap);
    EXPECT_THAT(shown, Contains(testing::StartsWith("off at")));

    std::vector<size_t> all(robots.size());
    std::iota(all.begin(), all.end(), size_t{0});
    plan.Update(robots, all, rolling);
    EXPECT_THAT(Shown(plan), Contains(testing::StartsWith("ZV-RENAMED")));
}

}  // namespace
}  // namespace Desktop
