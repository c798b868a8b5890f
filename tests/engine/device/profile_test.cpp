#include <csignal>
#include <thread>

#include <sqlite3.h>

#include "engine/device/analytics.h"
#include "engine/device/crash_reports.h"
#include "engine/device/device.h"
#include "engine/device/files.h"
#include "engine/device/json_value.h"
#include "engine/device/preference_store.h"
#include "engine/device/preferences.h"
#include "engine/device/record_file.h"
#include "tests/support/world_test.h"

// What the device keeps in the profile folder.
namespace Engine {
namespace {

using testing::HasSubstr;

struct ProfileTest : Testing::WorldTest {
    void UseFolder() { Use<Device>().Configure({.profileFolder = folder.Path()}); }
    std::string Content(const char* file) const { return ReadFile(folder.Path() / file).value_or(""); }

    Preferences& preferences = Use<Preferences>();
};

TEST_F(ProfileTest, PreferencesSurviveAKillOneFrameLater) {
    const auto storeAndDie = [&] {
        UseFolder();
        preferences.SetInt("deleted", 1);
        RunFrames();
        preferences.Delete("deleted");
        preferences.SetInt("int", -7);
        preferences.SetFloat("float", 35);
        preferences.SetString("text", "12");
        RunFrames();
        std::raise(SIGKILL);
    };
    EXPECT_EXIT(storeAndDie(), testing::KilledBySignal(SIGKILL), "");

    UseFolder();
    EXPECT_FALSE(preferences.Has("deleted"));
    EXPECT_EQ(preferences.GetInt("int"), -7);
    EXPECT_EQ(preferences.GetFloat("float"), 35);
    EXPECT_EQ(preferences.GetString("text"), "12");
    EXPECT_EQ(preferences.GetInt("text", 3), 3);
}

TEST_F(ProfileTest, ADamagedStoreIsSetAsideAndANewOneWorks) {
    const std::string rubbish(5000, 'x');
    WriteFile(folder.Path() / "preferences.db", rubbish);
    UseFolder();
    EXPECT_TRUE(Logged("damaged"));
    EXPECT_EQ(Content("preferences.db.damaged-1"), rubbish);

    preferences.SetInt("key", 1);
    RunFrames();
    Preferences reopened;
    reopened.Open(folder.Path() / "preferences.db");
    EXPECT_EQ(reopened.GetInt("key"), 1);
}

TEST_F(ProfileTest, AChangeMadeWhileAnotherProcessHoldsTheStoreIsSavedWhenItLetsGo) {
    UseFolder();
    preferences.SetInt("early", 1);
    RunFrames();
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open((folder.Path() / "preferences.db").c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

    preferences.SetInt("held", 2);
    RunFrames();
    EXPECT_TRUE(Logged("Could not store the preferences"));
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    Time::Drive::SkipReal(1);
    RunFrames();

    Preferences reopened;
    reopened.Open(folder.Path() / "preferences.db");
    EXPECT_EQ(reopened.GetInt("held"), 2);
}

TEST_F(ProfileTest, TwoAppsOpeningOneFreshProfileBothGetTheirStore) {
    constexpr int kProfiles = 40;
    int failures = 0;
    for (int profile = 0; profile < kProfiles; ++profile) {
        const auto file = folder.Path() / fmt::format("preferences-{}.db", profile);
        std::vector<std::string> errors(2);
        const auto open = [&](std::string& error) {
            try {
                PreferenceStore store(file);
                store.Write({"key"}, {{"key", 1}});
            } catch (const std::runtime_error& fault) {
                error = fault.what();
            }
        };
        std::jthread first(open, std::ref(errors[0]));
        std::jthread second(open, std::ref(errors[1]));
        first.join();
        second.join();
        failures += static_cast<int>(std::ranges::count_if(errors, [](const auto& error) { return !error.empty(); }));
    }
    EXPECT_EQ(failures, 0);
}

TEST_F(ProfileTest, AProfileThatCannotBeWrittenIsNamedInTheError) {
    WriteFile(folder.Path() / "file", "");
    EXPECT_THAT([&] { Use<Device>().Configure({.profileFolder = folder.Path() / "file/profile"}); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("file/profile")));
}

TEST_F(ProfileTest, TheAnalyticsRecordIsJsonLinesOfBoundedSize) {
    UseFolder();
    Use<Analytics>().SetChildPrivacy(true);
    Use<Analytics>().LogEvent("Odd", {{"text", "\"\n\xFF"}});
    const auto line = JsonValue::Parse(Content("analytics.jsonl"));
    EXPECT_EQ(line["properties"]["text"].Text(), "\"\n\uFFFD");
    EXPECT_TRUE(line["device"].IsNull());
    std::filesystem::remove(folder.Path() / "analytics.jsonl");

    Use<Analytics>().LogEvent("Counted", {{"Name", "12"}}, {{"Tries", 3}});
    const auto counted = JsonValue::Parse(Content("analytics.jsonl"));
    EXPECT_EQ(counted["properties"]["Name"].Text(), "12");
    EXPECT_EQ(counted["properties"]["Tries"].Int(), 3);
    EXPECT_EQ(Use<Analytics>().Recent("Counted").at(0).at("Tries"), "3");

    for (int count = 0; count < 100; ++count) {
        Use<Analytics>().LogEvent("Big", {{"text", std::string(kRecordLimitBytes / 20, 'x')}});
    }
    EXPECT_LE(Content("analytics.jsonl").size(), kRecordLimitBytes);
    EXPECT_LE(Content("analytics.jsonl.old").size(), kRecordLimitBytes);
}

TEST_F(ProfileTest, ACrashIsRecordedAndStillEndsTheApp) {
    const auto crash = [&] {
        UseFolder();
        Use<CrashReports>().Start();
        std::raise(SIGILL);
    };
    EXPECT_EXIT(crash(), testing::KilledBySignal(SIGILL), "");
    EXPECT_THAT(Content("crashes.log"), HasSubstr("Crashed with SIGILL\n"));
}

}  // namespace
}  // namespace Engine
