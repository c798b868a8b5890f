/*
 * Checks how the simulated robots answer, stream, move and show lights. Tests send raw device and
 * command ids with Ask, compare the reply's bytes, and read the robot's own state with Field or
 * Snapshot, so that the messages and the model behind them are both checked. Messages that come
 * unasked are gathered with Heard, which reaches back only to the last Ask, because Ask empties
 * `replies`. The tests of setups and firmware versions need no link.
 */
#include <bit>

#include "tests/native/core_fixture.h"

namespace Testing {
namespace {

using namespace testing;
using Simulation::Step;
using RobotTest = CoreTest;

// Reads floats with the most significant byte first, so 3F 80 00 00 is 1. The length must be a
// multiple of four, as four bytes are read at each step.
std::vector<float> Floats(const Bytes& bytes) {
    std::vector<float> values;
    for (size_t at = 0; at < bytes.size(); at += 4) {
        values.push_back(
            std::bit_cast<float>(bytes[at] << 24 | bytes[at + 1] << 16 | bytes[at + 2] << 8 | bytes[at + 3]));
    }
    return values;
}

TEST_F(RobotTest, RepliesByModelAndProcessor) {
    struct Case {
        std::string robot;
        uint8_t did, cid, target;
        Bytes reply;
        // Zero is success, so only the refusals name a code, and those have an empty reply.
        uint8_t code = 0;
    };
    // Versions are three 16-bit numbers: {0, 2, 0, 4, 0, 11} is 2.4.11. ZJ-1 gives 4.2.41 to
    // target 0x11 and 4.2.44 to 0x12, as each processor has its own firmware.
    const Case cases[] = {
        {"ZV-1", 0x11, 0x00, 0xFF, {0, 2, 0, 4, 0, 11}},
        {"ZV-1", 0x13, 0x04, 0xFF, {5}},
        {"ZV-1", 0x16, 0x07, 0xFF, {}, 5},
        {"ZV-1", 0x15, 0x07, 0xFF, {}, 2},
        {"ZV-1", 0x02, 0x30, 0xFF, {}, 1},
        {"ZJ-1", 0x11, 0x00, 0x11, {0, 4, 0, 2, 0, 41}},
        {"ZJ-1", 0x11, 0x00, 0x12, {0, 4, 0, 2, 0, 44}},
        {"ZJ-1", 0x13, 0x03, 0x11, {0x01, 0x65}},
        {"ZJ-1", 0x16, 0x06, 0x11, {}, 2},
        {"JX-1", 0x13, 0x17, 0x11, {3}},
        {"DX-1", 0x00, 0x02, 0xFF, {2, 4, 1, 4, 20, 0x32, 0x44, 0x40}},
        {"ZORVIK", 0x00, 0x20, 0xFF, {1, 4, 0x02, 0xA9, 0, 12, 0x01, 0x2C}},
        {"ZORVIK", 0x02, 0x3A, 0xFF, {}, 2},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(fmt::format("{} {:02x}/{:02x}", each.robot, each.did, each.cid));
        // The battery is the same for every robot, so the replies about power are fixed.
        Simulation::Reset({{.name = each.robot, .battery = 5}});
        const Reply reply = Ask(Connect(each.robot), each.did, each.cid, {}, each.target);
        EXPECT_EQ(reply.code, each.code);
        EXPECT_EQ(reply.data, each.reply);
    }
}

TEST_F(RobotTest, FaultsSpoilReplies) {
    const ZCB_Handle robot = Connect("ZV-01AB");
    Simulation::SetFault("ZV-01AB", "short-replies");
    // The whole reply has six bytes, so this one lacks its last.
    EXPECT_THAT(Ask(robot, 0x11, 0x00).data, SizeIs(5));
    Simulation::SetFault("ZV-01AB", "commands-fail");
    EXPECT_EQ(Ask(robot, 0x11, 0x00).code, 6);
    Simulation::SetFault("ZV-01AB", "silent");
    EXPECT_EQ(Ask(robot, 0x11, 0x00).code, 255);
    // All three asks are counted, with the one that failed and the one that got no answer.
    EXPECT_EQ(Field("ZV-01AB", "commands:11/00"), "3");
}

// Cut, emptied, lengthened up to 5,000 bytes, changed, all 0x00 and all 0xFF: each happens within a few hundred
// replies.
TEST_F(RobotTest, AGarbledRobotManglesItsRepliesInEveryWay) {
    const ZCB_Handle robot = Connect("ZV-01AB");
    // Taken before the fault is set, as the measure for all later replies.
    const std::vector<uint8_t> healthy = Ask(robot, 0x11, 0x00).data;
    Simulation::SetFault("ZV-01AB", "garbled-replies");
    bool cut = false, emptied = false, lengthened = false, changed = false, zeros = false, ones = false;
    for (int asked = 0; asked < 300; ++asked) {
        const std::vector<uint8_t> reply = Ask(robot, 0x11, 0x00).data;
        ASSERT_LE(reply.size(), healthy.size() + 5000);
        emptied |= reply.empty();
        cut |= !reply.empty() && reply.size() < healthy.size();
        lengthened |= reply.size() > healthy.size();
        const bool allZeros = reply == std::vector<uint8_t>(healthy.size(), 0x00);
        const bool allOnes = reply == std::vector<uint8_t>(healthy.size(), 0xFF);
        zeros |= allZeros;
        ones |= allOnes;
        // Replies of all 0x00 or all 0xFF are left out, so that they cannot stand in for a reply
        // with just some bytes changed.
        changed |= reply.size() == healthy.size() && reply != healthy && !allZeros && !allOnes;
    }
    EXPECT_TRUE(cut && emptied && lengthened && changed && zeros && ones);
}

TEST_F(RobotTest, DrivesAlongItsAimAndMeetsTheWallOnce) {
    Simulation::Reset({{"ZJ-1"}});
    const ZCB_Handle robot = Connect("ZJ-1");
    // Turns collision detection on, without which no 18/12 message could be expected below.
    Ask(robot, 0x18, 0x11, {1, 90, 130, 90, 130, 1}, 0x12);
    // The payload is speed, heading in two bytes, and flags: speed 0 turns the robot to 180 on the
    // spot.
    Ask(robot, 0x16, 0x07, {0, 0, 180, 0}, 0x12);
    Step(1);
    // Makes the present facing the new zero. The drive at heading 90 then faces 180 + 90 = 270.
    Ask(robot, 0x16, 0x06, {}, 0x12);
    Ask(robot, 0x16, 0x07, {255, 0, 90, 0}, 0x12);
    Step(5);
    EXPECT_EQ(Field("ZJ-1", "heading"), "90");
    EXPECT_EQ(Field("ZJ-1", "facing"), "270");
    EXPECT_EQ(Field("ZJ-1", "x"), "-1.76");
    // The robot keeps driving against the wall for the rest of the five seconds, yet reports a
    // single collision.
    EXPECT_THAT(Heard(0x18, 0x12), ElementsAre(SizeIs(16)));
}

// A robot standing still costs a tick and a copy nothing, yet one rolled into is pushed, and the copy learns of it.
TEST_F(RobotTest, ARobotStandingStillIsPushedWhenRolledIntoAndOnlyWhatChangedIsCopiedAgain) {
    Simulation::Reset({{"ZJ-1"}, {"ZV-2"}, {"ZV-3"}});
    std::vector<Simulation::RobotSnapshot> copy;
    // An empty copy lacks all three robots, so each index is returned.
    EXPECT_THAT(Simulation::Refresh(copy), ElementsAre(0, 1, 2));
    Step(1);
    EXPECT_THAT(Simulation::Refresh(copy), ElementsAre(0, 1, 2));
    Step(1);
    // Nothing has changed since the last refresh, so a robot at rest is not copied.
    EXPECT_THAT(Simulation::Refresh(copy), IsEmpty());

    // Turned to face the robot to its west, and rolled into it.
    const ZCB_Handle robot = Connect("ZJ-1");
    Ask(robot, 0x16, 0x07, {0, 0, 180, 0}, 0x12);
    Step(1);
    Ask(robot, 0x16, 0x06, {}, 0x12);
    EXPECT_THAT(Simulation::Refresh(copy), ElementsAre(0));
    Ask(robot, 0x16, 0x07, {255, 0, 90, 0}, 0x12);
    Step(5);
    // The robot driven and the one it pushed have changed; the third, to the east, has not.
    EXPECT_THAT(Simulation::Refresh(copy), ElementsAre(0, 1));
    // The same x at which the wall stops a robot in the test above: the pushed robot has reached
    // the wall, with the other behind it.
    EXPECT_FLOAT_EQ(copy[1].x, -1.76f);
    EXPECT_LT(copy[0].x, -1.2f);
    EXPECT_FLOAT_EQ(copy[2].x, 1.2f);
}

TEST_F(RobotTest, ATimedDriveTurnsCounterClockwiseAndReportsItsEnd) {
    const ZCB_Handle robot = Connect("JX-9C3D");
    // The payload is yaw 90, speed 127, and 3F 80 00 00, which is 1 second. The yaw counts
    // counter-clockwise, so the clockwise heading becomes 360 - 90 = 270.
    Ask(robot, 0x16, 0x4C, {0, 90, 127, 0x3F, 0x80, 0, 0}, 0x11);
    Step(0.9);
    // With the 15 ms of each Ask, 0.93 of the drive's one second has passed here, so it still
    // runs. The next step takes it to 1.13, past the end.
    EXPECT_EQ(Ask(robot, 0x16, 0x44, {}, 0x11).data, Bytes{15});
    EXPECT_EQ(Field("JX-9C3D", "heading"), "270");
    Step(0.2);
    EXPECT_THAT(Heard(0x16, 0x4D), ElementsAre(Bytes{1}));
    EXPECT_EQ(Field("JX-9C3D", "speed"), "0");
}

TEST_F(RobotTest, TheSecondGenerationStreamsWhatTheHandDoes) {
    const ZCB_Handle robot = Connect("ZV-01AB");
    Ask(robot, 0x18, 0x0C, {0x03, 0x80, 0, 0});
    Ask(robot, 0x18, 0x00, {0, 25, 0, 0x03, 0xC0, 0xE0, 0});
    Simulation::Tilt("ZV-01AB", 60, 0);
    Step(1);
    // One message each 25 ms makes 40 in a second.
    EXPECT_THAT(Heard(0x18, 0x02), SizeIs(40));
    // The third and fourth values are the sine and cosine of 30 degrees, half the tilt. The next
    // three split a pull of 1 by the sine and cosine of 60, and the last three are the turning
    // rates.
    EXPECT_THAT(Floats(Heard(0x18, 0x02).back()),
                Pointwise(FloatNear(0.01f), {0., 0., 0.5, 0.866, 0., 0.866, 0.5, 0., 0., 0.}));

    Simulation::Tilt("ZV-01AB", 0, 0);
    Simulation::Twist("ZV-01AB", 90);
    Step(1);
    // After a second at 90 degrees a second the half angle is 45, so the first and fourth values
    // are near 0.7. The tolerance is wider because the robot is still turning.
    EXPECT_THAT(Floats(Heard(0x18, 0x02).back()),
                Pointwise(FloatNear(0.04f), {0.7, 0., 0., 0.7, 0., 0., 1., 0., 0., 90.}));

    Simulation::Shake("ZV-01AB");
    Step(0.05);
    const auto shaken = Floats(Heard(0x18, 0x02).back());
    // At rest these three have length 1, so more than 4 can only be the shake.
    EXPECT_GT(std::hypot(shaken[4], shaken[5], shaken[6]), 4);
}

TEST_F(RobotTest, TheFirstGenerationStreamsScaledWholeNumbers) {
    const ZCB_Handle robot = Connect("DX-77C0");
    Simulation::Twist("DX-77C0", -4000);
    Ask(robot, 0x02, 0x11, {0, 10, 0, 1, 0, 0, 0x24, 0, 2, 0x0C, 0, 0, 0});
    Step(1);
    // The values are signed 16-bit numbers. 0x8000 is the lowest of them, -32768, where so fast a
    // turn is held rather than wrapping round to a positive one.
    EXPECT_THAT(Heard(0xFF, 0x03), AllOf(SizeIs(2), Each(Bytes{0x10, 0x00, 0x80, 0x00, 0, 0, 0, 0})));
}

TEST_F(RobotTest, NoticesACriticalBatteryOnlyWhenAsked) {
    const ZCB_Handle robot = Connect("DX-77C0");
    Simulation::SetBattery("DX-77C0", 15);
    Step(1);
    // Nothing has asked for notices yet, so the change of battery passes in silence until 00/21 is
    // sent.
    EXPECT_THAT(Heard(0xFF, 0x01), IsEmpty());
    Ask(robot, 0x00, 0x21, {1});
    Simulation::SetBattery("DX-77C0", 3);
    Step(1);
    EXPECT_THAT(Heard(0xFF, 0x01), ElementsAre(Bytes{4}));
}

TEST_F(RobotTest, ShowsLightsAndAStoredAnimationUpright) {
    const ZCB_Handle robot = Connect("ZJ-4F2A");
    // 0x27 has bits 0, 1, 2 and 5 set, one for each value that follows: three for the light and
    // one for the aim.
    Ask(robot, 0x1A, 0x1C, {0x27, 127, 63, 0, 255}, 0x11);
    EXPECT_EQ(Field("ZJ-4F2A", "light"), "127,63,0");
    EXPECT_EQ(Field("ZJ-4F2A", "aim"), "255");

    Bytes frame(34);
    frame[2] = 0x80;  // The top bit of the first plane: row 0, column 7.
    Ask(robot, 0x1A, 0x30, frame, 0x12);
    // The payload is id 3, 2 frames a second, no fade, two colours, (0,0,0) and (9,8,7), then one
    // frame, number 0. A bit set in the first plane alone picks colour 1, so that pixel shows
    // 9,8,7.
    EXPECT_EQ(Ask(robot, 0x1A, 0x31, {3, 2, 0, 2, 0, 0, 0, 9, 8, 7, 0, 1, 0, 0}, 0x12).data, Bytes{3});
    Ask(robot, 0x1A, 0x43, {3, 0}, 0x12);
    EXPECT_EQ(Field("ZJ-4F2A", "pixels"), "1");
    EXPECT_EQ(Field("ZJ-4F2A", "pixel:0/7"), "9,8,7");
    // One frame at 2 a second lasts half a second, so the end is reported within this step.
    Step(1);
    EXPECT_THAT(Heard(0x1A, 0x3F), ElementsAre(Bytes{3}));
}

TEST_F(RobotTest, TellsWhetherItsFirmwareIsBehindOnTheProcessorsItHas) {
    // ZV-1 has one version and ZJ-1 has two. 4.2.43 is one short of 4.2.44, and a single processor
    // behind is enough. An empty text leaves the robot up to date, and a version newer than known
    // is not behind.
    const std::tuple<std::string, std::string, bool> cases[] = {
        {"ZV-1", "", false},
        {"ZV-1", "old", true},
        {"ZV-1", "9.0.0", false},
        {"ZJ-1", "4.2.41,4.2.43", true},
        {"ZJ-1", "4.2.41,4.2.44", false},
    };
    for (const auto& [robot, firmware, isBehind] : cases) {
        SCOPED_TRACE(robot + " " + firmware);
        Simulation::Reset({{.name = robot, .firmware = firmware}});
        EXPECT_EQ(Simulation::Snapshot(robot).firmwareIsBehind, isBehind);
    }
    Simulation::SetFirmware("ZJ-1", "old");
    EXPECT_TRUE(Simulation::Snapshot("ZJ-1").firmwareIsBehind);
}

TEST_F(RobotTest, RefusesBadSetupsAndKeepsTheRobotsItHad) {
    // Each setup breaks one rule: an unknown prefix, a semicolon in the name, a name used twice, a
    // signal out of range, a version of two parts, a battery above 100, and an unknown fault.
    const std::vector<Simulation::RobotSetup> setups[] = {
        {{"AB-1"}},
        {{"ZV-a;b"}},
        {{"ZV-1"}, {"ZV-1"}},
        {{.name = "ZV-1", .signal = -200}},
        {{.name = "ZV-1", .firmware = "1.2"}},
        {{.name = "ZV-1", .battery = 101}},
        {{.name = "ZV-1", .faults = {"gremlins"}}},
    };
    for (const auto& setup : setups) {
        EXPECT_THROW(Simulation::Reset(setup), std::invalid_argument);
    }
    // The five default robots from the fixture's constructor are still there, so a refused setup
    // has replaced nothing.
    EXPECT_THAT(Simulation::Snapshots(), SizeIs(5));
    EXPECT_THROW(Field("ZV-01AB", "pixel:8/0"), std::invalid_argument);
}

}  // namespace
}  // namespace Testing
