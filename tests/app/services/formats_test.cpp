/*
 * Pairs literal inputs with the exact text or verdict expected from the types that read and write
 * versions, instants, JSON, addresses of requests, mail addresses and hardware addresses. No world
 * or server takes part and the tests share no state, so they can run in any order. Accepted inputs
 * usually stand in a table that is looped over, followed by a list that must be refused. Parsers
 * refuse by throwing std::invalid_argument, while the mail check answers false.
 */
#include <climits>

#include <gtest/gtest.h>

#include "app/services/content/asset_version.h"
#include "app/services/submit_email.h"
#include "app/services/web/json.h"
#include "app/services/web/query.h"
#include "app/services/web/semver.h"
#include "app/services/web/timestamp.h"
#include "app/shell/utilities/mac_address.h"

namespace Zorvik::Platform {
namespace {

namespace Timestamp = Warehouse::Timestamp;
using Texts = std::initializer_list<std::pair<const char*, const char*>>;

// Numbers left out count as zero, so "2" becomes 2.0.0, and a dangling hyphen or dot after the
// version is dropped.
TEST(Semver, TakesTheOneVersionInAText) {
    for (const auto& [text, canonical] : Texts{{"2", "2.0.0"},
                                               {"v1.2", "1.2.0"},
                                               {"1.2.3-", "1.2.3"},
                                               {"1.2.3 beta", "1.2.3"},
                                               {"1-rc.1+b.7.", "1.0.0-rc.1+b.7"}}) {
        EXPECT_EQ(Semver(text).ToString(), canonical);
    }
    // The last text has the part 2147483648, one more than a 32-bit signed int holds, so it must
    // be refused rather than wrap round.
    for (const char* text : {"", "release", "1.2.3.4", "1.2 (45)", "1..2", "1.2147483648"}) {
        EXPECT_THROW(Semver{text}, std::invalid_argument) << text;
    }
}

TEST(Semver, OrdersByPrecedenceButTellsBuildsApart) {
    // Strictly rising. Numeric identifiers come before words and are compared by value even at 23
    // digits, too many for a 64-bit integer. "beta.11" follows "beta.2" because 11 > 2, but
    // precedes "beta2" because the word "beta" is shorter.
    const char* rising[] = {"1.0.0-9",
                            "1.0.0-99999999999999999999998",
                            "1.0.0-99999999999999999999999",
                            "1.0.0-alpha",
                            "1.0.0-alpha.1",
                            "1.0.0-alpha.beta",
                            "1.0.0-beta",
                            "1.0.0-beta.2",
                            "1.0.0-beta.11",
                            "1.0.0-beta2",
                            "1.0.0",
                            "1.9.9",
                            "1.10.0"};
    for (size_t index = 1; index < std::size(rising); ++index) {
        EXPECT_TRUE(Semver(rising[index - 1]) < Semver(rising[index])) << rising[index];
    }
    // Ordering ignores the build and reads 01 as 1, yet equality sees the build, so two versions
    // may be equivalent in order without being equal.
    EXPECT_TRUE(Semver("1-01+a") <=> Semver("1-1+b") == 0);
    EXPECT_FALSE(Semver("1+a") == Semver("1+b"));
}

TEST(AssetVersion, HasThreeNumbersOrIsZero) {
    using ZorvikVune::AssetManagement::AssetVersion;
    EXPECT_TRUE(AssetVersion("1.10.0").IsGreaterThan(AssetVersion("1.9.9")));
    // Four numbers quietly give the zero version, whereas a part that is no number throws.
    EXPECT_EQ(AssetVersion("1.2.3.4"), AssetVersion());
    EXPECT_THROW(AssetVersion("1.x.3"), std::invalid_argument);
}

TEST(Timestamp, ReadsInstantsFromTheYearOneOn) {
    // An offset is subtracted to reach UTC: 00:30 at +02:00 is 22:30 on the day before, here in
    // the year before. Fractions are cut to seven digits, not rounded, or .123456789 would end in
    // 8.
    for (const auto& [text, utc] : Texts{{"", "0001-01-01T00:00:00.0000000Z"},
                                         {"2018-07-12T18:25:43.511Z", "2018-07-12T18:25:43.5110000Z"},
                                         {"2018-01-01T00:30:00.123456789+02:00", "2017-12-31T22:30:00.1234567Z"},
                                         {"2018-07-01T12:00-0130", "2018-07-01T13:30:00.0000000Z"},
                                         {"9999-12-31", "9999-12-31T00:00:00.0000000Z"}}) {
        EXPECT_EQ(Timestamp::ToString(Timestamp::Parse(text)), utc);
    }
    for (const char* text : {"soon", "2018-02-30", "2018-07-01T24:00", "2018-07-01T12:00:00.Z", "2018-07-01T12:00Zz"}) {
        EXPECT_THROW(Timestamp::Parse(text), std::invalid_argument) << text;
    }
}

TEST(Json, IsWrittenToTheByte) {
    const std::pair<JSON::Node, const char*> cases[] = {
        {JSON::Object{{"b", 1}, {"SKU", 2}, {"A", 3}, {"Session", 4}, {"a", {}}},
         R"({"a":null,"A":3,"b":1,"Session":4,"SKU":2})"},
        {JSON::Array{0.1 + 0.2, 100.0, 1e20, 0.00001, LLONG_MIN, true},
         "[0.3,100,1E+20,1E-05,-9223372036854775808,true]"},
        {"\"\né", "\"\\u0022\\u000Aé\""},
        {R"(\n \u00e9 \\ \x \u12 \)", R"("\n \u00e9 \\ \u005Cx \u005Cu12 \u005C")"},
    };
    for (const auto& [node, text] : cases) {
        EXPECT_EQ(node.ToJson(), text);
    }
}

TEST(Query, KeepsItsOrderAndARouteReplacesTheRootsPath) {
    // The repeated n keeps its first position but takes its last value.
    EXPECT_EQ(RequestUrl("https://host/old/path", "/v1", Query("n=1&a%20b=%C3%A9&n=1.0")),
              "https://host/v1?n=1.0&a%20b=%C3%A9");
    EXPECT_EQ(RequestUrl("", "/v1"), "");
    EXPECT_THROW(Query("a=b=c"), std::invalid_argument);
}

TEST(EmailAddress, IsTakenOnlyInItsPlainForms) {
    using ZorvikVune::Platform::SubmitEmail;
    for (const char* address : {"a@bc.de", "1.2@mail.x-1.info", "_-@255.0.10.199"}) {
        EXPECT_TRUE(SubmitEmail::IsValidAddress(address)) << address;
    }
    // Close neighbours of the accepted forms: "a" may stand alone before the @ but "1" may not,
    // and an address number may reach 255 but not 256.
    for (const char* address : {"", "@bc.de", "1@bc.de", "a.@bc.de", "a+b@bc.de", "ab@host", "ab@b.de", "ab@1c.de",
                                "ab@bc.email", "ab@bc.d1", "ab@256.0.0.1", "ab@-1.0.0.1", "a@b@bc.de"}) {
        EXPECT_FALSE(SubmitEmail::IsValidAddress(address)) << address;
    }
}

TEST(MacAddress, IsWrittenInDashedPairs) {
    // An odd digit left over joins the last pair: "abcde" ends in CDE, not in a lone E.
    for (const auto& [text, formatted] :
         Texts{{"a1b2c3d4e5f6", "A1-B2-C3-D4-E5-F6"}, {"abcde", "AB-CDE"}, {"a-bcde", "A-BCDE"}, {"", ""}}) {
        EXPECT_EQ(ZorvikVune::MacAddressFormatter::FormatMacAddress(text), formatted);
    }
}

}  // namespace
}  // namespace Zorvik::Platform
