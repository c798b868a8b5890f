#include <gtest/gtest.h>

#include "tools/bots/key_feel.h"
#include "tools/driver/driver.h"

// How the bench's twist keys feel in the games that they aim, as a person at them finds it. Each measure starts a game
// of its own, so that no ball is lost and no level ends on the way.
namespace {

using Tools::TwistedThing;

float Turn(TwistedThing thing, char key, float seconds) {
    Tools::Driver driver;
    const auto angle = Tools::StartTurning(driver, thing);
    return Tools::TurnOfAHold(driver, key, seconds, angle);
}

float Hold(TwistedThing thing, bool quick, float degrees) {
    Tools::Driver driver;
    const auto angle = Tools::StartTurning(driver, thing);
    return Tools::HoldToTurn(driver, quick, degrees, angle);
}

// Up to a quarter turn of Orbit Lap's ring, each tenth of a second more of a hold of the quick twist turns it at most
// 25 degrees further, and a hold still takes it half way round within a second.
TEST(keys, a_hold_of_the_quick_twist_can_be_timed_and_still_turns_the_ring_half_way_round_within_a_second) {
    for (const char key : {'Q', 'E'}) {
        float before = 0;
        for (int tenths = 1; before < 90; ++tenths) {
            const float turned = Turn(TwistedThing::Ring, key, static_cast<float>(tenths) / 10);
            EXPECT_LE(turned - before, 25) << key << " held " << tenths << " tenths of a second";
            before = turned;
        }
    }
    EXPECT_LE(Hold(TwistedThing::Ring, true, 180), 1);
}

TEST(keys, the_fine_twist_turns_the_ring_at_least_60_degrees_a_second) {
    for (const char key : {'Z', 'C'}) {
        EXPECT_GE(Turn(TwistedThing::Ring, key, 1), 60) << key;
    }
}

// Shakedown's aim is re-aimed by 45 degrees within a second and a half with the quick twist, and within two with the
// fine one alone; and a tap of the fine one, however short, steps it by about 2 degrees.
TEST(keys, the_aim_turns_45_degrees_within_a_second_and_a_half_and_a_tap_steps_it_by_2) {
    EXPECT_LE(Hold(TwistedThing::Aim, true, 45), 1.5f);
    EXPECT_LE(Hold(TwistedThing::Aim, false, 45), 2);
    for (const auto& [key, seconds] : {std::pair{'Z', 0.0f}, {'C', 0.0f}, {'Z', 0.04f}}) {
        EXPECT_NEAR(Turn(TwistedThing::Aim, key, seconds), 2, 0.5f) << key << " held " << seconds << " s";
    }
}

}  // namespace
