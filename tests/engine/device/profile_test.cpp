/*
 * Checks what survives in the profile folder when things go wrong: kills, damaged or locked
 * stores, torn records, FIFOs and links in the place of files. A test usually prepares the folder,
 * points the device at it with UseFolder, changes something, and runs a frame, which is when
 * preferences are stored. A second Preferences object then opens the same file, so that the check
 * reads the disk and not the first object's memory. Whatever must die by a signal or might hang
 * runs in a child process.
 */
#include <csignal>
#include <limits>
#include <thread>

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/temporary_folder.h"
#include "engine/device/analytics.h"
#include "engine/device/crash_reports.h"
#include "engine/device/device.h"
#include "engine/device/files.h"
#include "engine/device/json_value.h"
#include "engine/device/preference_store.h"
#include "engine/device/preferences.h"
#include "engine/device/record_file.h"
#include "engine/scene/data_node.h"
#include "tests/support/world_test.h"

// What the device keeps in the profile folder.
namespace Engine {
namespace {

using testing::HasSubstr;

// Each row's page is 100 bytes and more, so that a row or two fill a page of the file.
constexpr int kFillerRows = 400;
const std::string kFillerValue(100, 'f');

// Where the header of a SQLite file keeps its page size, the first page of its list of free pages, and how many of
// those pages there are; and where such a page keeps how many pages it lists.
constexpr long kPageSizeAt = 16;
constexpr long kFirstFreeTrunkAt = 32;
constexpr long kLeafCountAt = 4;

// Numbers in a SQLite header are stored with the high byte first. The cast keeps a byte above 0x7F
// from being extended with its sign, and at() throws beyond the end.
std::uint32_t ReadBigEndian(const std::string& bytes, size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = 0; i < size; ++i) {
        value = value << 8 | static_cast<unsigned char>(bytes.at(at + i));
    }
    return value;
}

// A failed ASSERT leaves only this function, so the caller goes on after an SQL error, with the
// test marked as failed.
void RunSql(sqlite3* database, const std::string& sql) {
    ASSERT_EQ(sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(database);
}

// The app's table with those rows, as another program could have written it, and the connection that wrote it.
sqlite3* OpenTableWith(const std::filesystem::path& file, const std::string& rows) {
    // The caller owns the connection and must close it; until then it can hold a lock on the
    // store.
    sqlite3* database = nullptr;
    EXPECT_EQ(sqlite3_open(file.c_str(), &database), SQLITE_OK);
    RunSql(database, "CREATE TABLE preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
    RunSql(database, "INSERT INTO preferences VALUES " + rows);
    return database;
}

// A store as the app makes it, which reads well, but whose list of free pages claims more than a page can hold: the
// first write that needs a page finds the file malformed.
void MakeStoreDamagedForWrites(const std::filesystem::path& file, int launchCount) {
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &database), SQLITE_OK);
    RunSql(database, "PRAGMA journal_mode = WAL");
    RunSql(database, "CREATE TABLE preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
    // A single transaction spares a commit for each of the 400 rows.
    RunSql(database, "BEGIN");
    for (int row = 0; row < kFillerRows; ++row) {
        RunSql(database, fmt::format("INSERT INTO preferences VALUES ('filler-{}', '{}')", row, kFillerValue));
    }
    RunSql(database, "COMMIT");
    // Deleting the rows puts their pages on the list of free pages. Without it there would be no
    // list to damage.
    RunSql(database, "DELETE FROM preferences");
    RunSql(database, fmt::format("INSERT INTO preferences VALUES ('LaunchCount', {})", launchCount));
    // Closing the last connection moves the log into the file.
    ASSERT_EQ(sqlite3_close(database), SQLITE_OK);

    std::string bytes = ReadFile(file).value();
    const std::uint32_t pageSize = ReadBigEndian(bytes, kPageSizeAt, 2);
    const std::uint32_t trunk = ReadBigEndian(bytes, kFirstFreeTrunkAt, 4);
    ASSERT_GT(trunk, 0U) << "the file has no free pages";
    // Pages are numbered from 1: with pages of 4096 bytes, page 3 starts at 8192 and its count is
    // at 8196.
    const size_t leafCount = (trunk - 1) * pageSize + kLeafCountAt;
    // The length is given because the bytes begin with zeros, where a C string would end. They
    // read as 65,535 entries, while a page of 4096 bytes has room for about a thousand.
    bytes.replace(leafCount, 4, std::string("\x00\x00\xFF\xFF", 4));
    ASSERT_TRUE(WriteFile(file, bytes));
}

// A FIFO would hold an open until another process came to its other end, which is never, so the check runs in a
// process of its own that a hang ends.
constexpr unsigned kHangGuardSeconds = 20;
void ExpectRefusedWithoutWaiting(const std::function<bool()>& refused) {
    // If the check hangs, the alarm's signal kills the child, which is not the exit code expected
    // here. The result comes back only as that code, since the child's memory is its own.
    EXPECT_EXIT(
        {
            alarm(kHangGuardSeconds);
            std::_Exit(refused() ? EXIT_SUCCESS : EXIT_FAILURE);
        },
        testing::ExitedWithCode(EXIT_SUCCESS), "");
}

struct ProfileTest : Testing::WorldTest {
    void UseFolder() { Use<Device>().Configure({.profileFolder = folder.Path()}); }
    // A missing file reads as empty, so a test fails in its comparison and not with an exception.
    std::string Content(const char* file) const { return ReadFile(folder.Path() / file).value_or(""); }

    Preferences& preferences = Use<Preferences>();
};

TEST_F(ProfileTest, PreferencesSurviveAKillOneFrameLater) {
    const auto storeAndDie = [&] {
        // The child opens the profile by itself. The parent opens it only after the kill and so
        // reads what reached the disk.
        UseFolder();
        preferences.SetInt("deleted", 1);
        // This frame stores the value, so that the Delete below has to remove a stored row and not
        // just a pending change.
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
    // A whole number stored as a float comes back as a float, and the text "12" stays text: asking
    // for it as an int gives the fallback, 3.
    EXPECT_EQ(preferences.GetFloat("float"), 35);
    EXPECT_EQ(preferences.GetString("text"), "12");
    EXPECT_EQ(preferences.GetInt("text", 3), 3);
}

TEST_F(ProfileTest, ADamagedStoreIsSetAsideAndANewOneWorks) {
    // The bytes lack the header of a SQLite file, so the damage shows as soon as the store is
    // opened.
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

TEST_F(ProfileTest, AStoreThatFailsOnlyOnWritesIsSetAsideAndTheSessionGoesOnInANewOne) {
    const auto file = folder.Path() / "preferences.db";
    MakeStoreDamagedForWrites(file, 7);
    UseFolder();
    // Opening and reading touch no free page, so the damage is still unnoticed here.
    EXPECT_EQ(preferences.GetInt("LaunchCount"), 7);
    EXPECT_FALSE(Logged("damaged"));

    // As much as a first frame stores, which needs more than the page that the table has.
    preferences.SetInt("LaunchCount", 8);
    // Fifty values of 100 bytes make 5,000 bytes, more than a page of 4096, so the write has to
    // ask for a free page.
    for (int score = 0; score < 50; ++score) {
        preferences.SetString(fmt::format("score-{}", score), kFillerValue);
    }
    RunFrames();
    EXPECT_TRUE(Logged("cannot be stored (database disk image is malformed). They are kept as"));
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "preferences.db.damaged-1"));
    // A later change must go into the new store without trouble, which shows that the session has
    // really moved over.
    preferences.SetInt("HighScore", 950);
    RunFrames();
    EXPECT_FALSE(Logged("Could not store"));

    Preferences reopened;
    reopened.Open(file);
    // The value changed in the frame whose write failed must be in the new store: 8, not the 7 of
    // the damaged one.
    EXPECT_EQ(reopened.GetInt("LaunchCount"), 8);
    EXPECT_EQ(reopened.GetString("score-49"), kFillerValue);
    EXPECT_EQ(reopened.GetInt("HighScore"), 950);
}

TEST_F(ProfileTest, AChangeMadeWhileAnotherProcessHoldsTheStoreIsSavedWhenItLetsGo) {
    UseFolder();
    preferences.SetInt("early", 1);
    RunFrames();
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open((folder.Path() / "preferences.db").c_str(), &other), SQLITE_OK);
    // IMMEDIATE takes SQLite's write lock at once, without waiting for a first write, so the app's
    // own write must fail.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

    preferences.SetInt("held", 2);
    RunFrames();
    EXPECT_TRUE(Logged("Could not store the preferences"));
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    // The failed write is tried again after a second, so the clock has to move before the next
    // frame can store it.
    Time::Drive::SkipReal(1);
    RunFrames();

    Preferences reopened;
    reopened.Open(folder.Path() / "preferences.db");
    EXPECT_EQ(reopened.GetInt("held"), 2);
}

// One mechanism keeps a second copy of the app off the profile: its lock. Any other program that holds the store at
// the start is waited for as a failed write is, and the session starts from what the file holds.
TEST_F(ProfileTest, AStoreHeldByAnotherProgramAtTheStartIsReadAndTriedEachSecond) {
    const auto file = folder.Path() / "preferences.db";
    sqlite3* other = OpenTableWith(file, "('HighScore', 950)");
    // The table was made without a write-ahead log, and in that mode an exclusive transaction
    // shuts out readers as well as writers.
    RunSql(other, "BEGIN EXCLUSIVE");

    UseFolder();
    EXPECT_TRUE(Logged("Could not open the preferences, which are tried again each second"));
    EXPECT_EQ(preferences.GetInt("HighScore"), 950);
    // This change is made while the store is still locked. It has to wait and then join the 950
    // already in the file, not replace it.
    preferences.SetInt("Kicks", 3);
    RunFrames();
    RunSql(other, "COMMIT");
    sqlite3_close(other);
    Time::Drive::SkipReal(1);
    RunFrames();

    EXPECT_EQ(preferences.GetInt("HighScore"), 950);
    Preferences reopened;
    reopened.Open(file);
    EXPECT_EQ(reopened.GetInt("HighScore"), 950);
    EXPECT_EQ(reopened.GetInt("Kicks"), 3);
}

TEST_F(ProfileTest, AStoredNumberBeyondItsTypeReadsAsTheEndOfItsRange) {
    // The value column has no declared type, so SQLite keeps these as 64-bit integers and doubles,
    // wider than what the getters return.
    sqlite3_close(OpenTableWith(folder.Path() / "preferences.db",
                                "('LaunchCount', 2147483648), ('Low', -9000000000), ('Far', 1e300), ('Near', -1e300)"));
    UseFolder();
    // 2147483648 is one more than an int can hold, so it reads as 2147483647. In the same way
    // 1e300, far beyond a float's 3.4e38, reads as the largest finite float and not as infinity.
    EXPECT_EQ(preferences.GetInt("LaunchCount"), std::numeric_limits<int>::max());
    EXPECT_EQ(preferences.GetInt("Low"), std::numeric_limits<int>::min());
    EXPECT_EQ(preferences.GetFloat("Far"), std::numeric_limits<float>::max());
    EXPECT_EQ(preferences.GetFloat("Near"), -std::numeric_limits<float>::max());
}

// A store as the app leaves it, with values enough for a dozen pages, then damaged: what SQLite or the pages still
// hold comes back, each as it was, and the start says that the file was damaged.
TEST_F(ProfileTest, WhatADamagedStoreStillHoldsIsBroughtBack) {
    constexpr int kScores = 300;
    const auto file = folder.Path() / "preferences.db";
    const auto value = [](int score) { return fmt::format("{}-{}", score, kFillerValue); };
    struct Damage {
        const char* name;
        std::function<void(std::string&)> apply;
        int leastBack;
    };
    // Inverting every bit changes each byte in the range, whatever it held before.
    const auto flip = [](std::string& bytes, size_t from, size_t count) {
        for (size_t at = from; at < from + count; ++at) {
            bytes[at] = static_cast<char>(~bytes[at]);
        }
    };
    // The first 100 bytes of the file are its header, and the list of tables follows in the same
    // page. The third case starts 8 bytes into the sixth page, just past that page's own header.
    // The last number is the fewest scores that must come back: all 300 where no row is touched,
    // 225 with one page spoilt, and 100 from half a file.
    const Damage damages[] = {
        {"the file's header", [&](std::string& bytes) { flip(bytes, 0, 40); }, kScores},
        {"the list of tables", [&](std::string& bytes) { flip(bytes, 100, 40); }, kScores},
        {"a page of the table", [&](std::string& bytes) { flip(bytes, 5 * 4096 + 8, 300); }, kScores * 3 / 4},
        {"a cut file", [&](std::string& bytes) { bytes.resize(bytes.size() / 2); }, kScores / 3},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.name);
        // Each round starts from an empty folder, so that no store or set-aside file of the round
        // before can supply its values.
        std::filesystem::remove_all(folder.Path());
        std::filesystem::create_directories(folder.Path());
        UseFolder();
        for (int score = 0; score < kScores; ++score) {
            preferences.SetString(fmt::format("score-{}", score), value(score));
        }
        preferences.SetInt("LaunchCount", 12);
        RunFrames();
        // The session lets go of the profile, and its preferences move to another file. The damage
        // is then done to a store no longer in use, and the next UseFolder has to open it anew.
        Use<Device>().Configure({});
        preferences.Open(folder.Path() / "elsewhere.db");

        std::string bytes = ReadFile(file).value();
        damage.apply(bytes);
        ASSERT_TRUE(WriteFile(file, bytes));
        UseFolder();
        EXPECT_TRUE(preferences.FoundDamaged());
        int back = 0;
        for (int score = 0; score < kScores; ++score) {
            const std::string key = fmt::format("score-{}", score);
            if (preferences.Has(key)) {
                ++back;
                // A score may be lost, down to the bound below, but one that is present must be
                // exactly as it was stored.
                EXPECT_EQ(preferences.GetString(key), value(score)) << key;
            }
        }
        EXPECT_GE(back, damage.leastBack);
        // The frame stores what was brought back, so the file opened next must be whole again.
        RunFrames();
        Preferences reopened;
        reopened.Open(file);
        EXPECT_FALSE(reopened.FoundDamaged());
        // The two sides are compared with each other, so this holds even if the damage took this
        // score.
        EXPECT_EQ(reopened.GetString("score-0"), preferences.GetString("score-0"));
    }
}

TEST_F(ProfileTest, AProfileThatCannotBeWrittenIsNamedInTheError) {
    // A plain file stands where the path needs a folder, so the profile cannot be made beneath it.
    WriteFile(folder.Path() / "file", "");
    EXPECT_THAT([&] { Use<Device>().Configure({.profileFolder = folder.Path() / "file/profile"}); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("file/profile")));
}

TEST_F(ProfileTest, TheAnalyticsRecordIsJsonLinesOfBoundedSize) {
    UseFolder();
    Use<Analytics>().SetChildPrivacy(true);
    // The byte FF is never valid in UTF-8, so the record must hold the replacement character
    // instead. The quote and the line break must be escaped to keep the event on one line.
    Use<Analytics>().LogEvent("Odd", {{"text", "\"\n\xFF"}});
    const auto line = JsonValue::Parse(Content("analytics.jsonl"));
    EXPECT_EQ(line["properties"]["text"].Text(), "\"\n\uFFFD");
    // With child privacy on, the event carries no device.
    EXPECT_TRUE(line["device"].IsNull());
    // The parser takes a single JSON value, so the next event needs a record of its own.
    std::filesystem::remove(folder.Path() / "analytics.jsonl");

    Use<Analytics>().LogEvent("Counted", {{"Name", "12"}}, {{"Tries", 3}});
    const auto counted = JsonValue::Parse(Content("analytics.jsonl"));
    EXPECT_EQ(counted["properties"]["Name"].Text(), "12");
    // The third argument's values are written as JSON numbers, while the text "12" stays a string.
    // Recent gives the number back as text.
    EXPECT_EQ(counted["properties"]["Tries"].Int(), 3);
    EXPECT_EQ(Use<Analytics>().Recent("Counted").at(0).at("Tries"), "3");

    // A hundred events of a twentieth of the limit come to about five times the limit, so the
    // record has to move to its .old file more than once.
    for (int count = 0; count < 100; ++count) {
        Use<Analytics>().LogEvent("Big", {{"text", std::string(kRecordLimitBytes / 20, 'x')}});
    }
    EXPECT_LE(Content("analytics.jsonl").size(), kRecordLimitBytes);
    EXPECT_LE(Content("analytics.jsonl.old").size(), kRecordLimitBytes);
}

TEST_F(ProfileTest, ARecordLeftWithAnUnfinishedLineIsMendedBeforeItGrows) {
    UseFolder();
    // The second line breaks off without a newline, as a write cut short would leave it.
    WriteFile(folder.Path() / "analytics.jsonl", "{\"event\":\"Whole\"}\n{\"event\":\"Tor");
    Use<Analytics>().LogEvent("Next");
    const std::string record = Content("analytics.jsonl");
    EXPECT_TRUE(record.starts_with("{\"event\":\"Whole\"}\n{"));
    // The torn piece is gone, not completed: two newlines end the whole line and the new event.
    EXPECT_EQ(std::ranges::count(record, '\n'), 2);
    EXPECT_EQ(JsonValue::Parse(record.substr(record.find('\n') + 1))["event"].Text(), "Next");

    // The crash log is left torn in the same way. The new report must start right after the last
    // whole line.
    WriteFile(folder.Path() / "crashes.log", "Crashed with SIGSEGV\nzorvik(+0x");
    const auto crash = [&] {
        Use<CrashReports>().Start();
        std::raise(SIGILL);
    };
    EXPECT_EXIT(crash(), testing::KilledBySignal(SIGILL), "");
    EXPECT_THAT(Content("crashes.log"), testing::StartsWith("Crashed with SIGSEGV\nCrashed with SIGILL\n"));
}

TEST_F(ProfileTest, AFifoWhereAFileShouldBeIsRefusedWithItsName) {
    UseFolder();
    // Makes the parent folders too, since some of the names lie deeper in the profile.
    const auto fifo = [&](const char* name) {
        const auto path = folder.Path() / name;
        std::filesystem::create_directories(path.parent_path());
        EXPECT_EQ(mkfifo(path.c_str(), 0600), 0) << name;
        return path;
    };
    const auto analytics = fifo("analytics.jsonl");
    // The log is searched inside the child, because a message logged there never reaches the
    // parent's copy.
    ExpectRefusedWithoutWaiting([&] {
        Use<Analytics>().LogEvent("Started");
        return Logged(analytics.string() + ": it is not a regular file");
    });
    const auto crashes = fifo("crashes.log");
    ExpectRefusedWithoutWaiting(
        [&] { return !Use<CrashReports>().Start() && Logged(crashes.string() + ": it is not a regular file"); });
    for (const char* name : {"games/tunnel/levels.yaml", "settings.yaml"}) {
        const auto data = fifo(name);
        ExpectRefusedWithoutWaiting([&] {
            try {
                DataNode::Load(data);
            } catch (const DataError& error) {
                // The message must begin with the path and end with the reason, so that whoever
                // reads it knows which file to look at.
                return std::string_view(error.what()).starts_with(data.string() + ": ") &&
                       std::string_view(error.what()).ends_with("it is not a regular file");
            }
            return false;
        });
    }
    const auto written = fifo("Data/Temp/bundle.json");
    ExpectRefusedWithoutWaiting([&] {
        // This form of WriteFile returns false and leaves the reason in the error, and the caller
        // already knows the name.
        std::error_code error;
        return !WriteFile(written, "{}", error) && error.message() == "it is not a regular file";
    });
}

// Each link leads out of the profile, to what another program keeps; the last leads nowhere yet.
TEST_F(ProfileTest, ALinkOutOfTheProfileIsSetAsideAndNothingOutsideIsWritten) {
    const TemporaryFolder outside;
    const auto profile = folder.Path();
    WriteFile(outside.Path() / "other.db", "another program's");
    WriteFile(outside.Path() / "other.jsonl", "another program's\n");
    std::filesystem::create_directories(outside.Path() / "other-folder");
    const std::pair<const char*, std::filesystem::path> links[] = {
        {"preferences.db", outside.Path() / "other.db"},
        {"analytics.jsonl", outside.Path() / "other.jsonl"},
        {"Data", outside.Path() / "other-folder"},
        {"in-use.lock", outside.Path() / "not-yet"},
    };
    for (const auto& [name, target] : links) {
        std::filesystem::create_symlink(target, profile / name);
    }
    // This link stays within the profile, so it must be left as it is, even though its target does
    // not exist yet.
    std::filesystem::create_symlink("crashes.log", profile / "inside");

    UseFolder();
    preferences.SetInt("HighScore", 950);
    RunFrames();
    Use<Analytics>().LogEvent("Started");
    // Data was a link, so this write shows that a real folder can take its place: the file must
    // not land in other-folder.
    EXPECT_TRUE(WriteFile(profile / "Data/Core/langs.csv", "Key,English\n"));
    for (const auto& [name, target] : links) {
        EXPECT_TRUE(
            Logged(fmt::format("{} is a link to {}, out of the profile", (profile / name).string(), target.string())))
            << name;
        // The link itself is renamed, and its target is left alone. That frees the name for a file
        // or folder of the profile's own.
        EXPECT_FALSE(std::filesystem::is_symlink(profile / name)) << name;
        EXPECT_TRUE(std::filesystem::is_symlink(profile / (std::string(name) + ".link-1"))) << name;
    }
    EXPECT_TRUE(std::filesystem::is_symlink(profile / "inside"));
    EXPECT_EQ(ReadFile(outside.Path() / "other.db"), "another program's");
    EXPECT_EQ(ReadFile(outside.Path() / "other.jsonl"), "another program's\n");
    EXPECT_TRUE(std::filesystem::is_empty(outside.Path() / "other-folder"));
    // Creating a file through a dangling link would create its target, so the lock must not have
    // been opened by way of the link.
    EXPECT_FALSE(std::filesystem::exists(outside.Path() / "not-yet"));
    Preferences reopened;
    reopened.Open(profile / "preferences.db");
    EXPECT_EQ(reopened.GetInt("HighScore"), 950);
}

TEST_F(ProfileTest, ACrashIsRecordedAndStillEndsTheApp) {
    const auto crash = [&] {
        // The setup runs in the child, so the parent neither opens the profile nor has its own
        // handling of signals changed.
        UseFolder();
        Use<CrashReports>().Start();
        std::raise(SIGILL);
    };
    // After the report is written, the process must still die of SIGILL itself, not exit with a
    // code.
    EXPECT_EXIT(crash(), testing::KilledBySignal(SIGILL), "");
    EXPECT_THAT(Content("crashes.log"), HasSubstr("Crashed with SIGILL\n"));
}

}  // namespace
}  // namespace Engine
