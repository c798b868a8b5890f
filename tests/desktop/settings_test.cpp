/*
 * Loads settings from YAML files and checks the values that come out, or the place and wording of
 * the error when a file is wrong. The example file is read from beside the data folder; the other
 * inputs are written to a temporary folder just before each load, under one name that is
 * overwritten from case to case. The robot list is also tried at and beyond its limit, with the
 * simulation's own count of robots compared before and after, to show that loading only reads.
 */
#include "desktop/settings.h"

#include <fstream>

#include "desktop/launch.h"
#include "tests/support/world_test.h"

namespace Desktop {
namespace {

TEST(SettingsFile, TheExampleLoads) {
    const Settings settings = Settings::Load(DataFolder().parent_path() / "settings.example.yaml");
    EXPECT_EQ(settings.robots.at(1).signal, -80);
    EXPECT_THAT(settings.robots.at(4).faults, testing::ElementsAre("in-charger"));
    EXPECT_THAT(settings.services, testing::IsEmpty());
    EXPECT_EQ(settings.bluetooth, Simulation::Bluetooth::On);
}

TEST(SettingsFile, AFaultGivesItsLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"\nrobot: []", "unknown key 'robot'"},
        {"device:\n  dpi: high", "expected a number"},
        {"device:\n  platform: Amiga", "expected one of: Android"},
        {"device:\n  dpi: 0", "expected a dpi above 0"},
        {"device:\n  dpi: -160", "expected a dpi above 0"},
        {"device:\n  apiLevel: 0", "expected an API level of 1 or more"},
        {"device:\n  permissions: {CAMERA: Allow, RECORD_AUIDO: Refuse}", "unknown permission 'RECORD_AUIDO'"},
        {"device:\n  permissions: {CAMERA: Maybe}", "expected one of: Allow"},
        {"\nbluetooth: maybe", "Bluetooth is on, off or none, not 'maybe'"},
        {"robots:\n  - {name: XX-1}", "XX-1"},
        {"robots:\n  - {name: ZV-1, faults: [wobbly]}", "wobbly"},
        {"services:\n  contents: https://example.com", "unknown service 'contents'"},
    };
    const Engine::TemporaryFolder folder;
    const auto file = folder.Path() / "settings.yaml";
    for (const auto& [text, message] : cases) {
        // The stream is a temporary: it empties the file on opening and closes it at the end of
        // this statement, so Load finds the whole text and nothing of the case before.
        std::ofstream(file) << text;
        EXPECT_THAT([&] { Settings::Load(file); },
                    testing::ThrowsMessage<Engine::DataError>(
                        testing::AllOf(testing::HasSubstr("settings.yaml:2: "), testing::HasSubstr(message))));
    }
    // This device gives zero bytes without end, so a loader that read to the end of the file would
    // never return; it has to be refused by its kind before it is read.
    EXPECT_THAT([] { Settings::Load("/dev/zero"); },
                testing::ThrowsMessage<Engine::DataError>(
                    testing::HasSubstr("/dev/zero: the file cannot be read: it is not a regular file")));
}

// The floor holds no more robots than cover it: a longer list, however long, fails at the first one too many, and
// reading it puts no robot on the floor.
TEST(SettingsFile, AListOfMoreRobotsThanTheFloorHoldsFailsAtTheFirstTooMany) {
    const auto listOf = [](size_t robots) {
        std::string text = "robots:\n";
        for (size_t robot = 0; robot < robots; ++robot) {
            text += fmt::format("  - {{name: ZV-{}}}\n", robot);
        }
        return text;
    };
    const Engine::TemporaryFolder folder;
    const auto file = folder.Path() / "settings.yaml";
    const auto onTheFloor = [] { return Simulation::Snapshots().size(); };
    // Taken as a baseline, so that the test does not depend on an empty floor.
    const size_t before = onTheFloor();

    std::ofstream(file) << listOf(Simulation::kMostRobots);
    EXPECT_EQ(Settings::Load(file).robots.size(), Simulation::kMostRobots);
    EXPECT_EQ(onTheFloor(), before);

    // Both lengths must fail at the same line, which shows that the length of the rest makes no
    // difference.
    for (const size_t robots : {Simulation::kMostRobots + 1, size_t{40000}}) {
        std::ofstream(file) << listOf(robots);
        EXPECT_THAT([&] { Settings::Load(file); },
                    testing::ThrowsMessage<Engine::DataError>(
                        testing::HasSubstr(fmt::format("settings.yaml:{}: the floor holds at most {} robots",
                                                       Simulation::kMostRobots + 2, Simulation::kMostRobots))));
    }
    EXPECT_EQ(onTheFloor(), before);
}

}  // namespace
}  // namespace Desktop
