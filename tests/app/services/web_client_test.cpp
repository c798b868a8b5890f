/*
 * Runs the services' core object against a loopback server and checks both what the server
 * receives and what the components make of its answers. A test usually sets service addresses and
 * preferences, calls Start, triggers a component and then runs frames until a condition holds,
 * because answers arrive over later frames. Results are read from recording components, the stored
 * preferences, the log or the server's list of requests. Addresses and stored values come first,
 * so that the components find them when they start.
 */
#include "app/services/analytics/analytics_flusher.h"
#include "app/services/content/content_client.h"
#include "app/services/warehouse/events.h"
#include "app/services/web/http.h"
#include "app/services/web/logger.h"
#include "app/services/web/signups.h"
#include "app/shell/first_run/age_of_consent.h"
#include "engine/device/analytics.h"
#include "engine/device/device.h"
#include "engine/device/json_value.h"
#include "engine/device/preferences.h"
#include "engine/ui/text.h"
#include "tests/support/loopback_server.h"
#include "tests/support/world_test.h"

namespace Zorvik::Platform {
namespace {

using Engine::Use;
using Testing::LoopbackServer;

// Notes the last outcome an endpoint reports. The test must clear heard before a call, or an old
// outcome would pass for the new one.
struct RecordingEndpoint final : EndpointBehaviour<WarehouseService> {
    std::string Method() const override { return "GET"; }
    std::string Path() const override { return "/status"; }
    void Failure(const std::string&) override { heard = "Failure"; }
    void Success(int status, const std::string& text) override { heard = fmt::format("Success {} {}", status, text); }
    void UnprocessableEntity(const std::string& error) override { heard = "Unprocessable " + error; }

    std::string heard;
};

// The same record for the path that goes through HTTP::Get, which tells unexpected statuses apart
// where the endpoint's interface has a method for 422 alone.
struct RecordingHandler final : ResponseHandler {
    void Failure(const std::string&) override { heard = "Failure"; }
    void Success(int status, const std::string& body) override { heard = fmt::format("Success {} {}", status, body); }
    void Unexpected(int status, const std::string& error) override {
        heard = fmt::format("Unexpected {} {}", status, error);
    }

    std::string heard;
};

// The services' share of the core object, talking to a server of the test's.
struct HeardBundles final : Content::DownloadHandler {
    // Appends rather than overwrites, so a bundle handed on twice would show.
    void Handle(const Content::Bundle& bundle) override { names.push_back(bundle.Name); }
    std::vector<std::string> names;
};

// Makes the type known by name, since the download test adds it from scene text.
REGISTER_COMPONENT(HeardBundles);

struct WebClientTest : Testing::WorldTest {
    // Points the named services at the server before loading the object that uses them. With an
    // empty list the object is loaded without any address being set here.
    void Start(std::initializer_list<const char*> services) {
        for (const char* name : services) {
            Use<Engine::Device>().SetService(name, server.Url());
        }
        LoadObjects("- {name: Services, template: app/services/core}");
    }

    // Runs at most 1000 rounds of frames and stops as soon as the condition holds. The condition
    // is evaluated again for the result, so it must be repeatable and free of side effects. A
    // false return means that the wait ran out.
    bool Eventually(const std::function<bool()>& condition) {
        for (int frame = 0; frame < 1000 && !condition(); ++frame) {
            RunFrames();
        }
        return condition();
    }

    // GoogleTest builds a new fixture for each test, so the request list starts empty and index 0
    // is the test's own first request.
    LoopbackServer server;
};

TEST_F(WebClientTest, EachStatusReachesItsHandlerOnBothPaths) {
    Start({"warehouse"});
    auto& endpoint = At("Services/Web").Add<RecordingEndpoint>();
    auto& handler = At("Services/Web").Add<RecordingHandler>();
    RunFrames();

    // The two paths differ on purpose. An endpoint gets 422 as unprocessable but 403 and 405 as
    // successes, while the handler gets all three as unexpected. A 405 body that is no JSON reads
    // "Unknown error", but "{}" with 403 gives an empty text. The braces in "bad {0}" must
    // survive, so the server's text may not serve as a format pattern. A body cut off is a failure
    // despite its status 200.
    const struct {
        LoopbackServer::Answer answer;
        const char* endpointHears;
        const char* handlerHears;
    } cases[] = {
        {{"made", 201}, "Success 201 made", "Success 201 made"},
        {{"", 204}, "Success 204 Unknown error", "Success 204 "},
        {{R"({"Error": "bad {0}"})", 422}, "Unprocessable bad {0}", "Unexpected 422 bad {0}"},
        {{"<html>", 405}, "Success 405 Unknown error", "Unexpected 405 Unknown error"},
        {{"{}", 403}, "Success 403 ", "Unexpected 403 "},
        {{"0123", 200, LoopbackServer::Delivery::CutOff}, "Failure", "Failure"},
    };
    for (const auto& each : cases) {
        endpoint.heard = handler.heard = "";
        server.Serve("/status", each.answer);
        endpoint.Call();
        HTTP::Get(server.Url("/status"), handler);
        // The result needs no check of its own: if either side stays silent, its heard is still
        // empty and the comparison below fails.
        Eventually([&] { return !endpoint.heard.empty() && !handler.heard.empty(); });
        EXPECT_EQ(endpoint.heard, each.endpointHears);
        EXPECT_EQ(handler.heard, each.handlerHears);
    }
}

TEST_F(WebClientTest, ASignUpIsSignedKeepsOnlyARealIdAndLogsNoSecret) {
    Use<Engine::Device>().SetService("signupSecret", "abc123");
    Start({"signups"});
    // Logs at every level, so that a secret written at even the most detailed one would be caught.
    Log().LogLevel = Logger::Level::All;
    auto& endpoint = At<Signups::SignupEndpoint>("Services/Web");
    endpoint.Email = "ada@example.com";
    // The first answer stores "42". The next two carry no usable id, and the last has one but
    // comes with status 400, so none of the three may replace or erase it.
    for (const LoopbackServer::Answer& answer :
         {LoopbackServer::Answer{R"({"sid": "42"})", 201}, {"{}"}, {"rubbish"}, {R"({"sid": "7"})", 400}}) {
        // Without this the line logged for the previous answer would end the wait at once.
        log.clear();
        server.Serve("/v2/signups/signup", answer);
        endpoint.Call();
        EXPECT_TRUE(Eventually([&] { return Logged("returned status code"); }));
        EXPECT_EQ(Use<Engine::Preferences>().GetString("SID"), "42");
    }
    Log().LogLevel = Logger::Level::Off;

    const auto request = server.Requests().at(0);
    EXPECT_EQ(request.body, R"({"email":"ada@example.com","events":["SignUp_Tumblo"],"thirteen_or_over":true})");
    EXPECT_EQ(request.headers.at("content-type"), "application/json");
    EXPECT_EQ(request.headers.at("x-zorvik-signature"), "8f1f2a3a1e4ae2308c1cae3835fec51c");
    EXPECT_FALSE(Logged(request.headers.at("x-zorvik-signature")));
}

TEST_F(WebClientTest, AnEventForTheSignedUpUserCarriesItsRecordAndTheStoredId) {
    // Stored before Start, as the sign-up that carries the event must identify the user by this
    // id.
    Use<Engine::Preferences>().SetString("SID", "42");
    Start({"signups"});
    // Loaded inactive so that it can first be moved beneath the web services. Its components then
    // start with the right parent in place. The dot in the event field refers to this same object,
    // which holds the event's record.
    Engine::Object& sender = *LoadObjects(R"(
- name: Sender
  active: false
  DisconnectBehaviour: {error: true, reason: cut}
  EventEndpoint: {event: .})")
                                  .Roots()
                                  .front();
    sender.SetParent(&At("Services/Web"));
    sender.SetActive(true);
    RunFrames();
    server.Serve("/v2/signups/signup", {"", 201});
    sender.Send("Call");
    ASSERT_TRUE(Eventually([&] { return !server.Requests("/v2/signups/signup").empty(); }));

    const auto request = server.Requests("/v2/signups/signup").at(0);
    const auto body = Engine::JsonValue::Parse(request.body);
    // For a user already signed up, the email field carries the stored id instead of an address.
    EXPECT_EQ(body["email"].Text(), "42");
    EXPECT_TRUE(body["thirteen_or_over"].Bool());
    const Engine::JsonValue& event = body["events"].Items().at(0);
    EXPECT_EQ(event["name"].Text(), "Disconnect");
    EXPECT_EQ(event["Reason"].Text(), "cut");
    EXPECT_TRUE(event["Error"].Bool());
    // The session's value differs from run to run, so only its length is compared.
    EXPECT_EQ(event["Session"].Text().size(), 36u);
    EXPECT_EQ(request.headers.count("x-zorvik-signature"), 1u);
}

TEST_F(WebClientTest, TheWarehouseGetsTheStartAfter31SecondsAndThenOnlyWhatIsNew) {
    server.Serve("/api/v1/ingress/vune", {""});
    Start({"warehouse"});
    // Half a second short of the first sending, nothing may have reached the server.
    RunSeconds(30.5f);
    EXPECT_TRUE(server.Requests().empty());
    ASSERT_TRUE(Eventually([&] { return Logged("Success") && !server.Requests().empty(); }));

    const auto batch = Engine::JsonValue::Parse(server.Requests("/api/v1/ingress/vune").at(0).body);
    ASSERT_EQ(batch["Transition"].Items().size(), 1u);
    const auto& transition = batch["Transition"].Items()[0];
    const auto& session = batch["Session"].Items().at(0);
    EXPECT_EQ(transition["ModeName"].Text(), "Initialize");
    // The first transition is its own parent, which makes it the root of the chain. The session
    // below already belongs to a later mode.
    EXPECT_EQ(transition["Mode"].Text(), transition["Parent"].Text());
    EXPECT_NE(session["Mode"].Text(), transition["Mode"].Text());
    EXPECT_EQ(session["System"]["Device"]["Model"].Text(), Use<Engine::Device>().Profile().model);

    // Long enough for another sending to fall due. Had it sent an empty batch, that would be the
    // second request and fail the pattern below.
    RunSeconds(32);
    At("Services").Add<Warehouse::DisconnectBehaviour>().Fire();
    // Sends what is buffered now instead of waiting for the next regular time.
    ZorvikVune::Platform::AnalyticsBufferFlusher::Flush();
    ASSERT_TRUE(Eventually([&] { return server.Requests().size() == 2; }));
    // The pattern must match the whole body, so events that went out with the first batch cannot
    // appear again under another name.
    EXPECT_THAT(server.Requests()[1].body, testing::MatchesRegex(R"(\{"Disconnect":\[\{"Error":false[^]]*\]\})"));
}

TEST_F(WebClientTest, TheAgeCheckFailsOnAnythingButAnAge) {
    using namespace ZorvikVune::AppStart;
    Use<Engine::Device>().SetService("ageGate", server.Url("/age"));
    // The number is the age expected, with 0 meaning that the check must fail. An age sent with
    // status 500 does not count, nor does JSON of another shape, and a server that stays silent
    // must lead to failure too.
    const std::pair<LoopbackServer::Answer, int> cases[] = {
        {{R"({"AgeGate": 16, "Country": "DE"})"}, 16},
        {{R"({"AgeGate": 16})", 500}, 0},
        {{R"({"Country": "DE"})"}, 0},
        {{"[16]"}, 0},
        {{.delivery = LoopbackServer::Delivery::Never}, 0},
    };
    for (const auto& [answer, age] : cases) {
        server.Serve("/age", answer);
        auto& check = Engine::CreateObject("Check").Add<CheckForAgeOfConsentBehaviour>();
        // The state leaves Unknown once the check has decided, whichever way it went.
        Eventually([&] { return check.AgeOfConsentState() != AgeOfConsentStates::Unknown; });
        EXPECT_EQ(check.AgeOfConsentState(),
                  age ? AgeOfConsentStates::CheckSucceeded : AgeOfConsentStates::CheckFailed);
        EXPECT_EQ(check.AgeOfConsent(), age);
        check.Owner().Destroy();
        // Lets the destruction take effect before the next check is created under the same name.
        RunFrames();
    }
    EXPECT_TRUE(Logged("ping timed out"));
}

TEST_F(WebClientTest, ALaunchReportsTheTimeOfTheOneBefore) {
    Start({});
    // Gives the start time to report the first launch and store its date.
    RunFrames(2);
    const std::string firstLaunch = Use<Engine::Preferences>().GetString("LastLaunchedDate");
    // Firing again stands in for the next launch.
    At("Services/Analytics").Send("Fire");
    const auto launches = Use<Engine::Analytics>().Recent("SuccessfulAppLaunch");
    ASSERT_EQ(launches.size(), 2u);
    // Compares the whole property map, so a first launch must carry no LastLaunched at all.
    EXPECT_EQ(launches[0], (Engine::AnalyticsProperties{{"AppVersion", "1.0.0"}, {"SystemLanguage", "English"}}));
    EXPECT_EQ(launches[1].at("LastLaunched"), firstLaunch);
}

TEST_F(WebClientTest, ASceneMadeDownloadHandsOnABundleAndOnlyLogsRubbish) {
    Start({"content"});
    // Inactive until it has its parent, as with the sender above.
    Engine::Object& endpoint = *LoadObjects(R"(
- name: Download
  active: false
  HeardBundles: {}
  DownloadEndpoint: {name: Core, handler: .})")
                                    .Roots()
                                    .front();
    endpoint.SetParent(&At("Services/Web"));
    endpoint.SetActive(true);
    // Waits for the content deployed at the start, so that the answers served below meet only this
    // test's own calls.
    ASSERT_TRUE(Eventually([&] { return Logged("Finished deploying"); }));
    Log().LogLevel = Logger::Level::Error;
    const std::vector<std::string>& heard = endpoint.Require<HeardBundles>().names;
    // Counts lines instead of asking whether one exists, since the line from the first rubbish is
    // still in the log when the second arrives.
    const auto unreadable = [&] {
        return std::ranges::count_if(
            log, [](const std::string& line) { return line.find("trying to parse the Bundle") != line.npos; });
    };
    for (const char* rubbish : {"not a bundle", R"({"Name": "Core", "Version": "x"})"}) {
        server.Serve("/v1/bundles", {rubbish});
        const auto before = unreadable();
        endpoint.Send("Call");
        EXPECT_TRUE(Eventually([&] { return unreadable() > before; }));
    }
    // A bundle without a version is accepted, while one whose version cannot be read is not.
    server.Serve("/v1/bundles", {R"({"Name": "Core"})"});
    endpoint.Send("Call");
    EXPECT_TRUE(Eventually([&] { return !heard.empty(); }));
    EXPECT_THAT(heard, testing::ElementsAre("Core"));
    // Two rubbish answers and one good one make three. Activating the endpoint therefore sends
    // nothing by itself.
    EXPECT_EQ(server.Requests("/v1/bundles?name=Core&version=0.0.0").size(), 3u);
    Log().LogLevel = Logger::Level::Off;
}

TEST_F(WebClientTest, TheStagingWatermarkNamesTheVersionAndHidesItself) {
    Start({});
    RunFrames();
    // The watermark can be found although it is inactive, and its text must be set even though it
    // hides itself.
    Engine::Object& watermark = *At("Services").Find("StagingWatermark");
    EXPECT_FALSE(watermark.IsActive());
    EXPECT_EQ(watermark.Require<Engine::Text>().GetText(), "Dev 1.0.0");
}

}  // namespace
}  // namespace Zorvik::Platform
