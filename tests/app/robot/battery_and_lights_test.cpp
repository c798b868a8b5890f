/*
 * Checks what the app's robot core does for a connected robot: it shows the battery level, lets go
 * of a robot that is nearly empty, sends robots to sleep in the background and restores their
 * lights. The fixture loads the core, which then acts by itself. The tests just change the
 * simulated robot or the world, let time pass and read the result.
 */
#include "app/robot/lights/aim_light.h"
#include "engine/ui/slider.h"
#include "tests/support/robot_test.h"

namespace ZorvikVune::RamExtensions {
namespace {

class RobotCareTest : public Testing::RobotTest {
protected:
    RobotCareTest() { LoadObjects("[{name: Robot, template: app/robot/core}]"); }

    // Waits a second after the call so that the robots are gone before the next Connect.
    void PutAway() {
        Manager::Instance()->PutAwayAll();
        RunSeconds(1);
    }
};

TEST_F(RobotCareTest, TheBatteryLevelFollowsEachModel) {
    LoadObjects(R"([{name: Meter, Slider: {maxValue: 100}, IndexedActiveToyCriteria: {},
                     UpdateBatteryLevel: {activeToyCriteria: ., slider: .}}])");
    // 88 % is exactly 3.90 V on the two-processor robot, and 21 % is 7.00 V on the first generation.
    const std::tuple<const char*, int, float> cases[] = {{kVune, 63, 63},  {kJexoPlus, 41, 41}, {kJexo, 88, 75},
                                                         {kJexo, 90, 100}, {kDwixPlus, 21, 5},  {kClassic, 50, 50}};
    for (const auto& [name, battery, shown] : cases) {
        Connect(name);
        Simulation::SetBattery(name, battery);
        // Just over ten seconds, to give the meter time to take in the new level.
        RunSeconds(10.1f);
        EXPECT_EQ(At<Engine::Slider>("Meter").Value(), shown) << name;
        PutAway();
    }
}

TEST_F(RobotCareTest, ACriticalBatteryDisconnectsEachModelWithoutSleep) {
    for (const char* name : {kVune, kJexo, kJexoPlus, kDwixPlus, kClassic}) {
        Connect(name);
        Simulation::SetBattery(name, 15);
        // A level of 15 % must not disconnect the robot even after 11 seconds, while 3 % must do
        // so within 0.3.
        RunSeconds(11);
        EXPECT_EQ(Robot(name).link, Simulation::LinkState::Connected) << name;
        Simulation::SetBattery(name, 3);
        RunSeconds(0.3f);
        EXPECT_EQ(Robot(name).link, Simulation::LinkState::Disconnected) << name;
        EXPECT_FALSE(Robot(name).asleep) << name;
    }
}

TEST_F(RobotCareTest, TheBackgroundSendsARobotToSleepUnlessItIsClassicOrCharging) {
    // Raised so that the three robots can be connected at the same time.
    Manager::Instance()->SetMaxConnectedToys(4);
    for (const char* name : {kVune, kJexo, kClassic}) {
        Connect(name);
    }
    Simulation::SetFault(kVune, "in-charger");
    RunSeconds(0.2f);
    world.SetInBackground(true);
    RunSeconds(0.5f);
    // All three are let go, but just one is put to sleep: the others are in the charger or
    // classic.
    EXPECT_THAT(Manager::Instance()->Toys(), testing::IsEmpty());
    EXPECT_TRUE(Robot(kJexo).asleep);
    EXPECT_FALSE(Robot(kVune).asleep || Robot(kClassic).asleep);
}

TEST_F(RobotCareTest, ColourAndBrightnessComeBackWithTheirRobot) {
    Connect(kDwixPlus);
    LoadObjects(R"(
      - name: Sliders
        Panel:
        IndexedActiveToyCriteria:
        ToyLedSetterProviderContainerBehaviour:
        HsvSliderToToyLed: {colorSlider: Color, toyLedSetterProvider: ., colorPreview: ., activeToyCriteria: .}
        SetLedBrightnessFromSliderBehaviour:
          {brightnessSlider: Brightness, hsvSliderToToyLed: ., colorPreview: ., activeToyCriteria: .}
        children: [{name: Color, Slider: {}}, {name: Brightness, Slider: {}}])");
    EXPECT_EQ(At<Engine::Slider>("Sliders/Color").Value(), 1);
    At<Engine::Slider>("Sliders/Color").SetValue(0.5f);
    At<Engine::Slider>("Sliders/Brightness").SetValue(0.5f);
    ToyAimLightSetterProviderSingletonBehaviour::Setter()->TurnOnLight();
    // Half way round the colour circle is cyan, 0,255,255; half brightness makes 127.5 of each
    // 255, cut to 127.
    EXPECT_EQ(Simulation::Field(Robot(kDwixPlus), "light"), "0,127,127");
    EXPECT_EQ(Robot(kDwixPlus).aimLight, 255);
    // With the sliders off, the colours seen after reconnecting cannot come from them.
    At("Sliders").SetActive(false);

    PutAway();
    Connect(kVune);
    EXPECT_EQ(Simulation::Field(Robot(kVune), "light"), "255,255,255");
    PutAway();
    Connect(kDwixPlus);
    EXPECT_EQ(Simulation::Field(Robot(kDwixPlus), "light"), "0,127,127");
    // The body colour returns with its robot, but the aiming light, which was left on, does not.
    EXPECT_EQ(Robot(kDwixPlus).aimLight, 0);
}

}  // namespace
}  // namespace ZorvikVune::RamExtensions
