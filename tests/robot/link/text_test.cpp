/*
 * Checks the text helpers of the link without any robot: control strings, the SDK log, name
 * prefixes, bytes in replies and character encoding. Parsing reports its reasons only through the
 * log, so those tests first raise the log's level and then search the captured lines. The fixture
 * turns the level off before and after each test because it outlasts them.
 */
#include "robot/link/debug/dlog.h"
#include "robot/link/sistr/sistr.h"
#include "robot/link/utilities/encoding.h"
#include "robot/link/utilities/zorvik_utilities.h"
#include "tests/support/world_test.h"

namespace {

using namespace Zorvik;
using namespace Zorvik::Sistrs;
namespace DLog = Debug::DLog;

// The SDK log's level is the process's, and an app scene that an earlier test loaded may have set it.
class LinkText : public Testing::WorldTest {
protected:
    LinkText() { DLog::SetMinLogLevel(DLog::LogLevel::Off); }
    ~LinkText() override { DLog::SetMinLogLevel(DLog::LogLevel::Off); }
};

TEST_F(LinkText, ControlStringsAreBuiltInOrderAndParsedBack) {
    EXPECT_EQ(SistrFactory::MakeSistr('b', "getbthstate"), "b:getbthstate()");
    // Pairs keep the order given, not the order of their keys, and an empty value still writes its
    // key.
    EXPECT_EQ(SistrFactory::MakeSistr('f', "x", {{"z", "1"}, {"a", ""}}), "f:x(z=1;a=;)");

    // Empty pairs are skipped, a pair is split at its first "=", so that b is "c=d", and the later
    // a replaces the earlier.
    const auto parsed = SistrFactory::ParseSistr("q:x(;;a=1;b=c=d;a=2;)");
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->Type, 'q');
    EXPECT_EQ(parsed->Name, "x");
    EXPECT_EQ(parsed->DataDictionary, (SistrData{{"a", "2"}, {"b", "c=d"}}));
}

TEST_F(LinkText, AMalformedControlStringIsRefusedWithItsReason) {
    // The reason for a refusal is logged as an error and is not part of the result.
    DLog::SetMinLogLevel(DLog::LogLevel::Error);
    const std::pair<const char*, const char*> cases[] = {
        {"b", "more than one character"}, {"bx(a=1;)", "second character"}, {"b:x(a=(1);)", "open parenthesis"},
        {"b:x", "open parenthesis"},      {"b:x(", "closing parenthesis"},  {"b:x(a;)", "right format: a"},
    };
    for (const auto& [text, reason] : cases) {
        // Otherwise a reason left by an earlier case could satisfy this one.
        log.clear();
        EXPECT_FALSE(SistrFactory::ParseSistr(text)) << text;
        EXPECT_TRUE(Logged(reason)) << text;
    }
}

TEST_F(LinkText, TheLogDropsLowLevelsAndCutsLongLines) {
    // The level is Off here, so even an error writes nothing.
    DLog::Error("silent until it has a level");
    DLog::SetMinLogLevel(DLog::LogLevel::Warn);
    DLog::Verbose("too low");
    DLog::Warn("x");
    EXPECT_THAT(log, testing::ElementsAre(testing::ContainsRegex("[0-9]{2}:[0-9]{2}:[0-9]{2} \\[QDL:WARN\\] x\n")));

    log.clear();
    DLog::Error("{}", std::string(2400, 'x'));
    // 20 characters of time and tag and 2,400 of text make pieces of 1,000, 1,000 and the rest.
    EXPECT_EQ(log.size(), 3u);
}

TEST_F(LinkText, ANamesPrefixGivesItsModel) {
    using namespace Utilities::ZorvikUtilities;
    EXPECT_EQ(PrefixFromName("zv-01ab"), "ZV-");
    // The bare word counts as its prefix without the hyphen, but one more letter makes it unknown.
    // It still gives no type, as checked below.
    EXPECT_EQ(PrefixFromName("Zorvik"), "ZORVIK-");
    EXPECT_EQ(PrefixFromName("ZorvikX"), "");
    EXPECT_EQ(TypeFromName("jx-ab12"), Toys::ToyTypes::ZorvikJexoPlus);
    EXPECT_EQ(TypeFromName("Zorvik"), Toys::ToyTypes::Invalid);
    EXPECT_EQ(PrefixFromType(Toys::ToyTypes::ZorvikJexo), "ZJ-");
    EXPECT_EQ(PrefixFromType(Toys::ToyTypes::Invalid), "");
}

TEST_F(LinkText, ATextInAReplyIsItsFirstRunOfBytesOtherThanZero) {
    using namespace Utilities::ZorvikUtilities;
    const std::vector<std::uint8_t> reply = {0, 0, 0x41, 0x42, 0, 0x43};
    EXPECT_THAT(GetStringBytes(reply, 0), testing::ElementsAre(0x41, 0x42));
    // Starting inside a run gives the rest of it. Starting on a zero skips ahead to the next run,
    // and a start past the end gives nothing.
    EXPECT_THAT(GetStringBytes(reply, 3), testing::ElementsAre(0x42));
    EXPECT_THAT(GetStringBytes(reply, 4), testing::ElementsAre(0x43));
    EXPECT_TRUE(GetStringBytes(reply, 9).empty());
    // Here zeros are left out and do not end the text.
    EXPECT_EQ(GetStringFromBytes(std::vector<std::uint8_t>{0x41, 0, 0x42}), "AB");
    EXPECT_EQ(GetStringFromBytes({}), "");

    EXPECT_EQ(NibblesToByte({0x0F, 0x0F}), 0xFF);
    // The low nibble comes first: 1 + 2 * 16 = 0x21. The third is ignored.
    EXPECT_EQ(NibblesToByte({1, 2, 3}), 0x21);
    EXPECT_EQ(NibblesToByte({}), 0);
}

TEST_F(LinkText, CharactersAndNotBytesAreReplaced) {
    // The three characters take 2, 3 and 4 bytes, and each becomes one question mark.
    EXPECT_EQ(Utilities::ToAscii("a\u00E9\u20AC\U0001F600z"), "a???z");
    // A sequence cut short is replaced as one unit, a stray byte by itself.
    EXPECT_EQ(Utilities::RepairUtf8("\u00E9\xE2\x82z\xFF"), "\u00E9\uFFFDz\uFFFD");
    // These bytes would encode a surrogate, which UTF-8 forbids, so each is replaced separately.
    EXPECT_EQ(Utilities::RepairUtf8("\xED\xA0\x80"), "\uFFFD\uFFFD\uFFFD");
}

}  // namespace
