/*
 * Checks the switches that a screen sets according to the connected robot's type and firmware.
 * Both tests go through a table: they see to the connection, load a new object tree, and read the
 * animator's prevent flag, which children are active, and in the second test also anchors and
 * text. The robot must be in place before the tree is loaded, because the switches decide while
 * loading. Connections outlast a row, so the order of the rows matters.
 */
#include "engine/animation/animator.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "robot/connection/cached_toy_info_singleton.h"
#include "tests/support/robot_test.h"

namespace ZorvikVune {
namespace {

using RobotSwitchesTest = Testing::RobotTest;

// For the small robot a version equal to the target counts as reached. 2.9.7 counts as lower than
// 2.10.0, which holds when the parts are compared as numbers but not as text. The other robots
// ignore the version: Jexo is in the list of types and shows the feature at 1.0.0, while DwixPlus
// isn't and hides it even at 9.0.0. Neither sets prevent.
TEST_F(RobotSwitchesTest, FirmwareGatesTurnAtTheTargetVersionAndOnlyForTheSmallRobot) {
    struct Case {
        const char* robot;
        const char* firmware;
        bool fromTargetOn;
        bool prevented;
        bool shown;
    };
    const Case cases[] = {
        {kVune, "2.10.0", true, true, true}, {kVune, "2.10.0", false, false, false},
        {kVune, "2.9.7", false, true, true}, {kVune, "2.9.7", true, false, false},
        {kJexo, "1.0.0", true, false, true}, {kDwixPlus, "9.0.0", true, false, false},
    };
    for (const auto& [robot, firmware, fromTargetOn, prevented, shown] : cases) {
        // Rows in succession for the same robot use its existing connection.
        const auto toy = Manager::Instance()->IsToyConnected(robot) ? Manager::FirstToy() : Connect(robot);
        // Has to be stored before the gate is loaded, since the outcome is read straight after
        // loading with no frame in between.
        ZorvikRam::Connection::CachedToyInfoSingleton::Instance()->SetFirmwareVersion(*toy, firmware);
        // The text goes through fmt, so literal braces are doubled. The one argument fills both
        // switches, which therefore turn at the target in the same direction.
        Engine::Object& gate = *LoadObjects(fmt::format(R"(
- name: Gate
  Animator: ui/part
  Group:
  SetAnimatorPreventBoolBasedOnFirmwareVersion:
    {{animator: ., relevantToyType: ZorvikVune, targetFirmwareVersion: 2.10.0, preventWhenRequireGreaterOrEqual: {0}}}
  SetSceneObjectVisibilityFromConnectedToyTypeBehaviour:
    sceneObject: Feature
    connectedToyTypesThatEnableObject: [ZorvikVune, ZorvikJexo]
    targetVuneFirmwareVersion: 2.10.0
    enableWhenGreaterOrEqual: {0}
  children: [{{name: Feature}}])",
                                                        fromTargetOn))
                                    .Roots()
                                    .front();

        SCOPED_TRACE(fmt::format("{} {} {}", robot, firmware, fromTargetOn));
        EXPECT_EQ(gate.Require<Engine::Animator>().GetBool("prevent"), prevented);
        EXPECT_EQ(gate.Child(0).IsActive(), shown);
    }
}

// Each is loaded afresh for each robot, as a screen decides once when it is made.
TEST_F(RobotSwitchesTest, ModelSwitchesGoByTheRobotAndDoNothingWithoutOne) {
    // The event is the name of the child that must become active, or null when neither may.
    struct Case {
        const char* robot;
        bool prevented;
        const char* event;
        bool stacked;
        const char* title;
    };
    // The row without a robot has to come first, since the later ones connect a robot and none is
    // disconnected.
    const Case cases[] = {
        {nullptr, false, nullptr, false, "App settings"},
        {kJexo, false, "Other", false, "App settings"},
        {kJexoPlus, true, "Match", true, "Your robot"},
    };
    for (const auto& [robot, prevented, event, stacked, title] : cases) {
        SCOPED_TRACE(robot ? robot : "no robot");
        if (robot) {
            ASSERT_TRUE(Connect(robot));
        }
        Engine::Object& screen = *LoadObjects(R"(
- name: Screen
  Animator: ui/part
  Group:
  SetAnimatorPreventBoolFromConnectedToyTypeBehaviour: {animator: ., connectedToyTypesThatSetPreventToTrue: [ZorvikJexoPlus]}
  InvokeConnectedToyTypeDependentEventsBehaviour:
    toyTypes: [ZorvikJexoPlus]
    connectedToyMatchesTypeEvent: 'Match:SetActive(true)'
    connectedToyDoesntMatchTypeEvent: 'Other:SetActive(true)'
  ShiftUpAdvancedSettingsButtonsWhenJexoPlusConnectedBehaviour:
    {privacyPolicyButtonTransform: Privacy, termsOfUseButtonTransform: Terms, supportButtonTransform: Support, faqButtonTransform: Faq}
  SetLocalizeTermIfJexoPlusBehaviour: {localize: Title, localizeTerm: robot_settings_title}
  children:
    - {name: Match, active: false}
    - {name: Other, active: false}
    - {name: Privacy, Rect: }
    - {name: Terms, Rect: }
    - {name: Support, Rect: }
    - {name: Faq, Rect: }
    - {name: Title, Text: {term: settings_title}})")
                                      .Roots()
                                      .front();
        // The events wait for this message, unlike the other switches here, which have acted by
        // the time the tree is loaded.
        screen.Send("InvokeEventsBasedOnConnectedToyType");

        EXPECT_EQ(screen.Require<Engine::Animator>().GetBool("prevent"), prevented);
        for (const char* name : {"Match", "Other"}) {
            // The null test comes first because a string_view must not be made from a null
            // pointer. Without an event both children are expected to be inactive.
            EXPECT_EQ(screen.Find(name)->IsActive(), event && std::string_view(event) == name) << name;
        }
        const Engine::Anchor& faq = screen.Find("Faq")->Require<Engine::Rect>().GetAnchor();
        // With the larger robot the button's anchors span the full width between 0.36 and 0.52 of
        // the height. Otherwise they stay together at the centre.
        EXPECT_EQ(faq.min, stacked ? Engine::Vec2(0, 0.36f) : Engine::Vec2(0.5f));
        EXPECT_EQ(faq.max, stacked ? Engine::Vec2(1, 0.52f) : Engine::Vec2(0.5f));
        EXPECT_EQ(screen.Find("Title")->Require<Engine::Text>().GetText(), title);
    }
}

}  // namespace
}  // namespace ZorvikVune
