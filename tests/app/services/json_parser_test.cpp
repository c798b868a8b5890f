/*
 * Feeds text to the parser and compares what the resulting node writes back, so reader and writer
 * are tested against each other.
 */
#include "app/services/web/json_parser.h"

#include <gtest/gtest.h>

#include "app/services/warehouse/artifact.h"

namespace Zorvik::Platform {
namespace {

TEST(JsonParser, ReadsWhatIsWritten) {
    const std::string artifact = JSON::Node(Warehouse::Artifact("App", Semver("1.2")).ToJson()).ToJson();
    EXPECT_EQ(JSON::Parser(artifact).Parse().ToJson(), R"({"Name":"App","Version":"1.2.0"})");
    // Numbers are compared by value, not spelling: 2.5e1 returns as 25.
    EXPECT_EQ(JSON::Parser(R"( {"b": [-1, 2.5e1, true, null, []], "a": "x\"\\", "c": {}} )").Parse().ToJson(),
              R"({"a":"x\"\\","b":[-1,25,true,null,[]],"c":{}})");
}

TEST(JsonParser, RefusesWhatIsNotOneValue) {
    // Nesting this deep must end in an exception rather than exhaust the stack.
    const std::string deep = std::string(100000, '[');
    for (const char* text : {"", "[1,]", "[1 2]", "{1:2}", "{\"a\"}", "\"open\\", "nil", "1-2", "1 1", deep.c_str()}) {
        // Cuts the message short, as the deep text has 100000 characters.
        EXPECT_THROW(JSON::Parser(text).Parse(), std::invalid_argument) << std::string(text).substr(0, 20);
    }
}

}  // namespace
}  // namespace Zorvik::Platform
