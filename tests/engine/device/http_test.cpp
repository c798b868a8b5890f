/*
 * Runs transfers against a loopback server and checks what reaches the caller as a reply and what
 * as an error. A test tells the server what to serve, starts a transfer, and runs frames until it
 * is done, skipping real time where a timeout is due. The end covers two neighbours of the client:
 * the opener of addresses and the reader of JSON.
 */
#include "engine/device/http.h"

#include "engine/device/files.h"
#include "engine/device/json_value.h"
#include "engine/device/opener.h"
#include "tests/support/loopback_server.h"
#include "tests/support/world_test.h"

namespace Engine {
namespace {

using Delivery = Testing::LoopbackServer::Delivery;

struct HttpTest : Testing::WorldTest {
    // Loops for as long as the transfer is pending, so a test that waits for a timeout must skip
    // the time itself.
    HttpReply Finish(const Transfer& transfer) {
        while (!transfer.IsDone()) {
            RunFrames();
        }
        return transfer.Reply();
    }

    Testing::LoopbackServer server;
    Http& http = Use<Http>();
};

TEST_F(HttpTest, AnErrorStatusIsAReplyToARequestButAnErrorToTheReader) {
    server.Serve("/form", {"no", 418});
    // A space becomes %20 and not a plus, é becomes its two UTF-8 bytes, and an empty value keeps
    // its equals sign.
    const HttpReply reply = Finish(http.Send(HttpRequest::Form(server.Url("/form"), {{"a b", "c&é"}, {"d", ""}})));
    EXPECT_EQ(reply.status, 418);
    EXPECT_EQ(reply.body, "no");
    EXPECT_EQ(reply.error, "");
    EXPECT_EQ(server.Requests().at(0).body, "a%20b=c%26%C3%A9&d=");

    EXPECT_NE(Finish(http.Read(server.Url("/form"))).error, "");
}

TEST_F(HttpTest, ABrokenServerIsAnErrorAndNeverAPartOfABody) {
    server.Serve("/cut", {"0123456789", 200, Delivery::CutOff});
    server.Serve("/silent", {.delivery = Delivery::Never});
    server.Serve("/loop", {.status = 302, .location = "/loop"});
    // The temporary server is gone at the end of this statement, which leaves an address where
    // nobody answers.
    const std::string down = Testing::LoopbackServer().Url();
    for (const std::string& url :
         {server.Url("/cut"), server.Url("/silent"), server.Url("/loop"), down, std::string()}) {
        const Transfer transfer = http.Download(url);
        // The frames let the request get under way before the clock jumps. Only the silent server
        // needs the jump, as the others fail by themselves.
        RunFrames(10);
        Time::Drive::SkipReal(url.ends_with("silent") ? 20 : 0);
        const HttpReply reply = Finish(transfer);
        EXPECT_NE(reply.error, "") << url;
        // The cut reply had delivered some bytes, and they must not pass for a body.
        EXPECT_EQ(reply.body, "") << url;
    }
}

TEST_F(HttpTest, ADownloadThatTricklesEndsInTwoMinutes) {
    server.Serve("/trickle", {.delivery = Delivery::Trickle});
    const Transfer transfer = http.Download(server.Url("/trickle"));
    // Five seconds pass between the server's bytes, which is never long enough to stall.
    for (int step = 0; step < 60 && !transfer.IsDone(); ++step) {
        // Sixty steps of five seconds make 300 seconds, so a limit of two minutes falls near step
        // 24 and the bound only stops a transfer that never ends.
        RunFrames(4);
        Time::Drive::SkipReal(5);
    }
    ASSERT_TRUE(transfer.IsDone());
    EXPECT_EQ(transfer.Reply().error, "Timeout was reached");
    EXPECT_EQ(transfer.Reply().body, "");
}

TEST_F(HttpTest, OnlyTheReaderOpensFiles) {
    // The percent sign, the space and the hash must be taken as parts of the name, not as an
    // escape or the start of a fragment.
    const std::string file = folder.Path() / "100% a#b";
    WriteFile(file, "secret");
    // The scheme matches in any case, and the reply is there without a frame being run.
    EXPECT_EQ(http.Read("FiLe://" + file).Reply().body, "secret");

    WriteFile(folder.Path() / "plain", "secret");
    const std::string url = "file://" + (folder.Path() / "plain").string();
    server.Serve("/redirect", {.status = 302, .location = url});
    server.Serve("/plain", {"text"});
    EXPECT_NE(Finish(http.Download(url)).error, "");
    // The server's redirect must not lead to a file that the download refuses when asked directly.
    EXPECT_NE(Finish(http.Download(server.Url("/redirect"))).error, "");
    EXPECT_NE(Finish(http.Download(server.Url("/plain"), true)).error, "");
}

TEST_F(HttpTest, TheOpenerTakesNothingThatCouldPassForAnOption) {
    for (const char* address : {"", "--help", "-x:y", "https://example.com/$(x) y"}) {
        Use<Opener>().Open(address);
    }
    EXPECT_THAT(Use<Opener>().Opened(), testing::ElementsAre("https://example.com/$(x) y"));
}

TEST(JsonValueTest, WhatIsAbsentIsTheFallbackAndWhatIsWrongThrows) {
    const auto json = JsonValue::Parse(R"({"n": 5, "big": 18446744073709551615, "wide": 4294967296, "text": "x"})");
    EXPECT_EQ(json["n"].Number(), 5);
    // A missing key gives a value that can be indexed further, and the fallback comes in only at
    // the end.
    EXPECT_EQ(json["none"]["deeper"].Int(3), 3);
    // The first two are 2^64 - 1 and 2^32, both too large for an int, and the third is no number.
    for (const char* key : {"big", "wide", "text"}) {
        EXPECT_THROW(json[key].Int(), JsonError) << key;
    }
    EXPECT_THROW(JsonValue::Parse(std::string(100'000, '[') + std::string(100'000, ']')), JsonError);
}

}  // namespace
}  // namespace Engine
