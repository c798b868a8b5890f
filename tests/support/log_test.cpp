/*
 * Sorts log lines into two lists for the span of a test: KeepLines chooses the list by level,
 * LogTest holds the sink, and its destructor fails the test if exceptions remain.
 */
#include "tests/support/log_test.h"

#include <algorithm>

#include <gmock/gmock.h>

#include "engine/core/text.h"

namespace Testing {

Engine::Log::Sink KeepLines(std::vector<std::string>& log, std::vector<std::string>& exceptions) {
    // The sink holds references, so both lists must outlive it.
    return [&log, &exceptions](Engine::Log::Level level, std::string_view text) {
        (level == Engine::Log::Level::Exception ? exceptions : log).emplace_back(text);
    };
}

bool AnyContains(const std::vector<std::string>& lines, std::string_view text) {
    return std::ranges::any_of(lines, [text](const std::string& line) { return Engine::Contains(line, text); });
}

LogTest::LogTest() : _sink(KeepLines(log, exceptions)) {}

LogTest::~LogTest() {
    EXPECT_THAT(exceptions, testing::IsEmpty());
}

bool LogTest::Logged(std::string_view text) const {
    return AnyContains(log, text);
}

}  // namespace Testing
