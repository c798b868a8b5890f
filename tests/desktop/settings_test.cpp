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
        std::ofstream(file) << text;
        EXPECT_THAT([&] { Settings::Load(file); },
                    testing::ThrowsMessage<Engine::DataError>(
                        testing::AllOf(testing::HasSubstr("settings.yaml:2: "), testing::HasSubstr(message))));
    }
    EXPECT_THAT([] { Settings::Load("/dev/zero"); },
                testing::ThrowsMessage<Engine::DataError>(
                    testing::HasSubstr("/dev/zero: the file cannot be read: it is not a regular file")));
}

// Judged one by one, a list this long would take hours; reading it must not put its robots on the floor either.
TEST(SettingsFile, ALongListOfRobotsIsJudgedOnceAndAFaultAtItsEndGivesItsLine) {
    constexpr int kRobots = 20000;
    std::string text = "robots:\n";
    for (int robot = 0; robot < kRobots; ++robot) {
        text += fmt::format("  - {{name: ZV-{}}}\n", robot);
    }
    const Engine::TemporaryFolder folder;
    const auto file = folder.Path() / "settings.yaml";
    std::ofstream(file) << text;
    const auto onTheFloor = [] { return Simulation::Snapshots().size(); };
    const size_t before = onTheFloor();

    EXPECT_EQ(Settings::Load(file).robots.size(), size_t{kRobots});
    EXPECT_EQ(onTheFloor(), before);

    std::ofstream(file, std::ios::app) << "  - {name: ZV-7}\n";
    EXPECT_THAT([&] { Settings::Load(file); }, testing::ThrowsMessage<Engine::DataError>(testing::HasSubstr(fmt::format(
                                                   "settings.yaml:{}: two robots are called 'ZV-7'", kRobots + 2))));
}

}  // namespace
}  // namespace Desktop
