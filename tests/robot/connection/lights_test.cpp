/*
 * Checks that colours given to the LED setter reach the simulated robots as the right light
 * values, pictures and command counts. The setter belongs to the Robots object and works on the
 * active robot, while the light applicator is a singleton that takes its robot as an argument.
 * Brightness, user colours and recently lit positions outlive a single call, so the order of the
 * calls decides what is expected.
 */
#include "engine/device/preferences.h"
#include "robot/connection/lights/robot_light_applicator.h"
#include "robot/connection/lights/toy_led_setter.h"
#include "tests/support/robot_test.h"

namespace ZorvikRam::ToyInteraction {
namespace {

using Simulation::Rgb;

constexpr Engine::Color kOrange{1, 0.5f, 0};
constexpr Engine::Color kBlue{0, 0, 1};

class Lights : public Testing::RobotTest {
protected:
    ToyLedSetter& Setter() { return At<ToyLedSetter>("Robots"); }
};

TEST_F(Lights, EveryModelShowsAColourAtItsOwnStoredBrightness) {
    for (const std::string name : {kVune, kJexo, kJexoPlus, kDwixPlus, kClassic}) {
        SCOPED_TRACE(name);
        // The brightness is stored before connecting. Orange at 0.5 gives 127.5 and 63.75, cut
        // down to 127 and 63.
        Engine::Use<Engine::Preferences>().SetFloat("Brightness_" + name, 0.5f);
        Connect(name);
        Setter().SetColor(kOrange);
        const auto robot = Robot(name);
        EXPECT_EQ(name == kJexo ? robot.picture->front() : robot.light, (Rgb{127, 63, 0}));
    }
}

TEST_F(Lights, TheUserColourWaitsForARobotAndIsRestoredByName) {
    Setter().SetUserColor(true);
    Setter().SetColor(kBlue);
    const auto toy = Connect(kDwixPlus);
    // The blue set before connecting had no robot to be kept for, so the request for a user colour
    // is still open and orange fulfils it. The blue that follows is shown but not kept, which is
    // why restoring brings back orange.
    Setter().SetColor(kOrange);
    Setter().SetColor(kBlue);
    EXPECT_EQ(Robot(kDwixPlus).light, (Rgb{0, 0, 255}));

    Setter().RestoreUserColor(toy.get());
    EXPECT_EQ(Robot(kDwixPlus).light, (Rgb{255, 127, 0}));

    const auto other = Connect(kClassic);
    EXPECT_EQ(Robot(kClassic).light, (Rgb{255, 127, 0}));  // The last colour follows the active robot.
    Setter().RestoreUserColor(other.get());
    // Nothing was kept under this robot's name, so restoring falls back to white.
    EXPECT_EQ(Robot(kClassic).light, (Rgb{255, 255, 255}));
}

TEST_F(Lights, RecentPositionsGoOutAgainUntilTheyAreForgotten) {
    const auto toy = Connect(kDwixPlus);
    const auto applicator = RobotLightApplicatorSingleton::Instance();
    applicator->SetBrightness(0.2f);
    applicator->SetLights({{LightPosition::Back, kBlue}}, toy.get(), false, 1);
    // The back position is still recent and is sent a second time along with orange. It stays at
    // 255 in spite of the brightness of 0.2.
    Setter().SetColor(kOrange);
    EXPECT_EQ(Robot(kDwixPlus).aimLight, 255);
    EXPECT_EQ(Received(kDwixPlus, 0x02, 0x21), 2);

    // Outlasts the 1 passed to SetLights, so the next colour leaves the back position out and the
    // count stays at 2.
    RunSeconds(1.1f);
    Setter().SetColor(kOrange);
    EXPECT_EQ(Received(kDwixPlus, 0x02, 0x21), 2);
}

TEST_F(Lights, ALinkedDisplayIsPaintedOrCleared) {
    Connect(kJexoPlus);
    Setter().SetLinkDisplayWithLeds(true);
    Setter().SetColor(kBlue);
    EXPECT_EQ(Robot(kJexoPlus).picture->front(), (Rgb{0, 0, 255}));
    EXPECT_EQ(Received(kJexoPlus, 0x1A, 26), 1);

    // Black clears the display with a different command from the one that painted it blue.
    Setter().SetColor(Engine::kBlack);
    EXPECT_EQ(Received(kJexoPlus, 0x15, 7), 1);
}

}  // namespace
}  // namespace ZorvikRam::ToyInteraction
