/*
 * Checks that making a temporary folder clears away those of the same kind whose process has died,
 * and leaves alone those still held and those of another kind.
 */
#include "engine/core/temporary_folder.h"

#include <csignal>

#include <gtest/gtest.h>

#include "engine/device/files.h"

namespace Engine {
namespace {

// A process killed with its folder left behind, as a script player killed with -9 leaves its profile.
std::filesystem::path LeftByAKilledProcess(const std::filesystem::path& note) {
    const auto makeAndDie = [&] {
        // SIGKILL cannot be caught, so the destructor never runs and the folder stays. The child
        // writes its path to the note, the only way for the parent to learn it.
        const TemporaryFolder held("kept-test");
        WriteFile(held.Path() / "preferences.db", "scores");
        WriteFile(note, held.Path().string());
        std::raise(SIGKILL);
    };
    EXPECT_EXIT(makeAndDie(), testing::KilledBySignal(SIGKILL), "");
    return ReadFile(note).value_or("");
}

TEST(TemporaryFolders, OnesLeftByAKilledProcessGoWhenTheNextOfTheirKindIsMadeAndNoneThatIsHeld) {
    const TemporaryFolder notes;
    const std::filesystem::path first = LeftByAKilledProcess(notes.Path() / "first");
    ASSERT_TRUE(std::filesystem::exists(first / "preferences.db"));

    const TemporaryFolder other("other-test");
    EXPECT_TRUE(std::filesystem::exists(first));
    const TemporaryFolder next("kept-test");
    EXPECT_FALSE(std::filesystem::exists(first));

    // A second folder of the same kind must not sweep away the first, whose holder is still alive.
    const TemporaryFolder another("kept-test");
    EXPECT_TRUE(std::filesystem::exists(next.Path()));
    EXPECT_TRUE(std::filesystem::exists(other.Path()));
    EXPECT_TRUE(std::filesystem::exists(notes.Path()));
}

}  // namespace
}  // namespace Engine
