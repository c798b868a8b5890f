#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/log.h"

namespace Testing {

// A sink that keeps the caught exceptions in one list and the other lines in the other.
Engine::Log::Sink KeepLines(std::vector<std::string>& log, std::vector<std::string>& exceptions);

// Whether one of the lines contains the text.
bool AnyContains(const std::vector<std::string>& lines, std::string_view text);

// A test of code that needs no world: it keeps the log, and fails on an exception that the engine had to catch, unless
// the test takes it out of `exceptions`. Far cheaper to build than a WorldTest.
class LogTest : public testing::Test {
protected:
    LogTest();
    ~LogTest() override;

    // Whether a line of the log contains the text.
    bool Logged(std::string_view text) const;

    std::vector<std::string> log;
    std::vector<std::string> exceptions;

private:
    Engine::Log::ScopedSink _sink;
};

}  // namespace Testing
