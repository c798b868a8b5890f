#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include "engine/device/analytics.h"
#include "engine/device/files.h"
#include "engine/device/json_value.h"
#include "engine/device/preferences.h"
#include "engine/scene/world.h"
#include "tools/driver/driver.h"

namespace {

namespace fs = std::filesystem;

constexpr auto kDiskSize = "size=2m";
// Nothing: the app finds that out at once, and what it adds to a record meets it within a page.
constexpr std::uintmax_t kLeftFreeBytes = 0;
constexpr size_t kEventBytes = 700;

// A small file system of its own, seen by this process alone and gone with it. Mounting one takes the rights of root.
class SmallDisk {
public:
    explicit SmallDisk(const fs::path& at) : _at(at) {
        fs::create_directories(at);
        if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            mount("zorvik-test", at.c_str(), "tmpfs", 0, kDiskSize) != 0) {
            _refusal = std::strerror(errno);
            return;
        }
        _mounted = true;
    }
    ~SmallDisk() {
        if (_mounted) {
            umount2(_at.c_str(), MNT_DETACH);
        }
    }

    bool IsMounted() const { return _mounted; }
    const std::string& Refusal() const { return _refusal; }

    // Takes up all room but so many bytes, in one file.
    void LeaveFree(std::uintmax_t bytes) {
        struct statvfs disk {};
        ASSERT_EQ(statvfs(_at.c_str(), &disk), 0);
        const std::uintmax_t free = disk.f_bavail * disk.f_frsize;
        ASSERT_GT(free, bytes);
        ASSERT_TRUE(Engine::WriteFile(Filler(), std::string(free - bytes, 'x')));
    }
    void FreeRoom() { fs::remove(Filler()); }

private:
    fs::path Filler() const { return _at / "filler"; }

    fs::path _at;
    bool _mounted = false;
    std::string _refusal;
};

TEST(profile, a_full_disk_is_told_once_and_what_was_not_stored_is_stored_when_there_is_room) {
    const Engine::TemporaryFolder folder;
    SmallDisk disk(folder.Path() / "disk");
    if (!disk.IsMounted()) {
        GTEST_SKIP() << "a file system of 2 MB cannot be mounted here (" << disk.Refusal()
                     << "): it takes root, or the right to mount";
    }
    const fs::path profile = folder.Path() / "disk/profile";
    Tools::Driver driver({.profileFolder = profile});
    driver.Play("include steps/first_run.script");
    const int launches = Engine::Use<Engine::Preferences>().GetInt("LaunchCount");
    disk.LeaveFree(kLeftFreeBytes);

    driver.Play(R"(
        restart
        until "This phone is full"
        tap "Got it"
        absent "This phone is full" 5
        tap Vune
        include steps/reach_drive.script
        include steps/open_games.script
        absent "This phone is full" 5
    )");
    // More than the last page of the record holds, so that one of them meets the full disk halfway.
    constexpr int kEvents = 20;
    for (int event = 0; event < kEvents; ++event) {
        Engine::Use<Engine::Analytics>().LogEvent("Filler", {{"Text", std::string(kEventBytes, 'e')}});
    }
    const std::string record = Engine::ReadFile(profile / "analytics.jsonl").value();
    ASSERT_TRUE(record.ends_with('\n'));
    for (size_t start = 0, end = 0; start < record.size(); start = end + 1) {
        end = record.find('\n', start);
        EXPECT_NO_THROW(Engine::JsonValue::Parse(record.substr(start, end - start))) << record.substr(start, 80);
    }

    disk.FreeRoom();
    driver.Play("wait 2\nrestart\nuntil \"Choose your robot\"");
    // The launch while the disk was full counts, as does this one.
    EXPECT_EQ(Engine::Use<Engine::Preferences>().GetInt("LaunchCount"), launches + 2);
}

// The app opens on a disk that is full at the start, says so, and starts from what it had stored, which it overwrites
// with nothing that it did not read.
TEST(profile, a_disk_full_at_the_start_is_told_and_what_was_stored_is_kept) {
    const Engine::TemporaryFolder folder;
    SmallDisk disk(folder.Path() / "disk");
    if (!disk.IsMounted()) {
        GTEST_SKIP() << "a file system of 2 MB cannot be mounted here (" << disk.Refusal() << ")";
    }
    const fs::path profile = folder.Path() / "disk/profile";
    {
        Tools::Driver driver({.profileFolder = profile});
        driver.Play("include steps/first_run.script");
        Engine::Use<Engine::Preferences>().SetInt("HighScore", 950);
        driver.Wait(1);
    }
    disk.LeaveFree(kLeftFreeBytes);
    {
        Tools::Driver driver({.profileFolder = profile});
        driver.Play(R"(
            until "This phone is full"
            tap "Got it"
            until "Choose your robot"
        )");
        EXPECT_EQ(Engine::Use<Engine::Preferences>().GetInt("HighScore"), 950);
    }
    disk.FreeRoom();
    Tools::Driver driver({.profileFolder = profile});
    driver.Play("until \"Choose your robot\"");
    EXPECT_EQ(Engine::Use<Engine::Preferences>().GetInt("HighScore"), 950);
}

}  // namespace
