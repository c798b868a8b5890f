/*
 * Follows the first run with an age service and a sign-up service on a loopback server: who is
 * offered the email screen, what a sign-up sends, and when the app asks for a rating.
 * WithAgeService must prepare the server before the driver starts, as the launch settings carry
 * its addresses. The country in the age answer also decides whether a rating may be asked for.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/shell/first_run/age_of_consent.h"
#include "engine/device/json_value.h"
#include "engine/device/md5.h"
#include "engine/device/preferences.h"
#include "engine/scene/world.h"
#include "tests/support/loopback_server.h"
#include "tools/driver/driver.h"

namespace {

using Testing::LoopbackServer;
using ZorvikVune::AppStart::CheckForAgeOfConsentBehaviour;

Desktop::Launch WithAgeService(LoopbackServer& server, const std::string& country) {
    server.Serve("/age", {R"({"AgeGate": 16, "Country": ")" + country + "\"}"});
    server.Serve("/v2/signups/signup", {R"({"sid": "user-7"})", 201});
    return {
        .settings = {.services = {{"ageGate", server.Url("/age")}, {"signups", server.Url()}, {"signupSecret", "0f"}}}};
}

void GiveAge(Tools::Driver& driver, int age) {
    constexpr float kTrackLeft = 64;
    // The track is 592 units long for 60 years, so age 15 is tapped at 64 + 15 * 592 / 60 = 212.
    constexpr float kUnitsPerYear = 592 / 60.0f;
    driver.Play("tap Agree\n until AgeSlider\n wait 1");
    // The age limit comes from the service, so Continue must not be tapped before it has arrived.
    ASSERT_TRUE(driver.WaitFor([] { return CheckForAgeOfConsentBehaviour::Instance()->AgeOfConsent() > 0; }));
    driver.TapAt({kTrackLeft + kUnitsPerYear * static_cast<float>(age), 344});
    driver.Until(std::to_string(age));
    driver.Tap("Continue");
}

TEST(first_run, below_the_services_age_there_is_no_email_screen) {
    LoopbackServer server;
    Tools::Driver driver(WithAgeService(server, "DE"));
    GiveAge(driver, 15);
    driver.Until("Choose your robot");
}

TEST(first_run, at_the_services_age_a_valid_address_signs_up_once) {
    LoopbackServer server;
    Tools::Driver driver(WithAgeService(server, "DE"));
    GiveAge(driver, 16);
    driver.Play(R"(
        tap Address
        type ada@example
        tap "Sign up"
        until "That does not look like*"
        tap Address
        type .com
        key enter
        until "Thanks!"
        until "Look out for news from us in your inbox."
        absent "*not sent anywhere."
        tap Continue
        until "Choose your robot"
    )");
    EXPECT_TRUE(driver.WaitFor([] { return Engine::Use<Engine::Preferences>().GetString("SID") == "user-7"; }));
    // The restart must neither show the sign-up again nor send it again, which the count of one
    // below confirms.
    driver.Play("restart\n until \"Choose your robot\"");

    const auto signups = server.Requests("/v2/");
    ASSERT_EQ(signups.size(), 1u);
    EXPECT_EQ(Engine::JsonValue::Parse(signups[0].body)["email"].Text(), "ada@example.com");
    // The signature is the MD5 of the secret, 0f, followed directly by the body as sent.
    EXPECT_EQ(signups[0].headers.at("x-zorvik-signature"), Engine::Md5("0f" + signups[0].body));
}

// Drives for long enough to be asked for a rating, and gives the later launches, from 0, in which the prompt showed.
std::vector<int> LaunchesThatAskForARating(Desktop::Launch launch, int launches, int lastWanted) {
    Tools::Driver driver(std::move(launch));
    // Holds the stick for 305 s, a little over five minutes of driving.
    driver.Play("include steps/connect.script\n press 400 620\n wait 305\n release");

    std::vector<int> asked;
    for (int number = 0; number < launches; ++number) {
        driver.Play("restart\n tap Vune\n include steps/reach_drive.script");
        if (number == 0) {
            // On launch 0 the prompt must not be there as soon as driving is reached, only after a
            // visit to Aim.
            driver.Play("absent \"Rate the app\"\n tap Aim\n tap Done\n wait 2");
        }
        if (!driver.Shows("Rate the app")) {
            continue;
        }
        asked.push_back(number);
        if (number == 0) {
            driver.Play("tap \"Rate the app\"\n expect opened com.zorvik.vune");
        } else {
            // Any prompt after launch 0 is put off, except at lastWanted, where it is refused for
            // good.
            driver.Tap(number == lastWanted ? "Don't ask again" : "Not now");
        }
    }
    return asked;
}

TEST(first_run, a_rating_is_asked_for_ever_less_often_until_the_user_says_never) {
    LoopbackServer server;
    // Launch 0 opens the store, 2 says not now and 5 refuses for good. The gaps grow from 2 to 3,
    // and launches 6 to 10 show that nothing follows.
    EXPECT_THAT(LaunchesThatAskForARating(WithAgeService(server, "DE"), 11, 5), testing::ElementsAre(0, 2, 5));
}

TEST(first_run, no_rating_is_asked_for_where_the_store_may_be_out_of_reach) {
    LoopbackServer server;
    EXPECT_THAT(LaunchesThatAskForARating(WithAgeService(server, "CN"), 1, 0), testing::IsEmpty());
    // This launch is given no age service, so no country is reported to it.
    EXPECT_THAT(LaunchesThatAskForARating({}, 1, 0), testing::IsEmpty());
}

}  // namespace
