#include "engine/core/log.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tools/driver/driver.h"

namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

// With no service set, nothing reads as a failure; no line carries markup; one change of robot is one line.
TEST(start, the_log_says_only_what_happened) {
    Tools::Driver driver;
    std::vector<std::string> lines;
    const Engine::Log::ScopedSink sink([&](Engine::Log::Level, std::string_view line) { lines.emplace_back(line); });
    driver.Play(R"(
        include steps/connect.script
        tap Games
        tap Drask
        wait 3
    )");

    for (const char* fault : {"<color", "</color>", "Failure", "hit an error", "timed out"}) {
        EXPECT_THAT(lines, Not(Contains(HasSubstr(fault))));
    }
    EXPECT_EQ(std::ranges::count(lines, "Active toy changed from NULL to ZV-01AB"), 1);
}

}  // namespace
