/*
 * Drives the controls of several toy models through a fake bridge and compares what they send as
 * text such as "16/06>FF": the command's two numbers, then its payload in hexadecimal, with " | "
 * between commands. Reading the bridge's record also empties it, so an expectation covers just
 * what was sent since the last reading. Answers and samples travel the other way: a test feeds
 * them in with `Reply`, and handlers note in `heard` what reached them. Order matters there, since
 * samples count only once the streaming command is acknowledged.
 */
#include "robot/models/controls/drive_control.h"
#include "robot/models/controls/led_control.h"
#include "robot/models/controls/matrix_animation_control.h"
#include "robot/models/controls/sensor_control.h"
#include "robot/models/controls/v2/matrix_animation_control.h"
#include "robot/models/controls/v2/sensor_control.h"
#include "tests/robot/link/fake_bridge.h"
#include "tests/support/world_test.h"

namespace {

using namespace Zorvik::Controls;
using testing::ElementsAre;
using Zorvik::Toys::ToyPtr;
using Bytes = std::vector<std::uint8_t>;

class Controls : public Testing::WorldTest, public Engine::Tracked {
public:
    void NoteLocator(const Zorvik::Sensors::SensorDataLocatorArgs& sample) { heard.push_back(sample.ToString()); }

protected:
    // Replaces the toy that the fixture holds, so a control obtained from an earlier call must not
    // be used after the next one.
    template <class Accessor>
    Accessor& Make(const char* name) {
        toy = bridge->MakeToy(name);
        // Takes the commands sent during construction out of the record, so that a test then reads
        // its own alone.
        atConstruction = bridge->Sent();
        return *toy->As<Accessor>();
    }

    std::shared_ptr<Testing::FakeBridge> bridge = Testing::FakeBridge::Make();
    ToyPtr toy;
    std::string atConstruction;
    std::vector<std::string> heard;
};

// A negative speed becomes its magnitude, with the last byte set and the heading turned half
// round: 90 at -300 gives 270 (01 0E) at 255 (FF). Larger magnitudes stop at 255, even that of
// -32768, which has no positive counterpart in a short. Headings lose their full turns, but -90
// stays negative (FF A6) on the DX-1 and becomes 270 on the ZV-1.
TEST_F(Controls, RollsAreBroughtIntoEachGenerationsRange) {
    const struct {
        short heading;
        short speed;
        const char* first;
        const char* second;
    } cases[] = {
        {90, -300, "02/30>FF FF 01 0E 01 01", "16/07>FF FF 01 0E 01"},
        {-90, 100, "02/30>FF 64 FF A6 01 00", "16/07>FF 64 01 0E 00"},
        {720, 300, "02/30>FF FF 00 00 01 00", "16/07>FF FF 00 00 00"},
        {359, -32768, "02/30>FF FF 00 B3 01 01", "16/07>FF FF 00 B3 01"},
    };
    for (const auto& [heading, speed, first, second] : cases) {
        Make<IToyDriveControl>("DX-1").DriveControl().RollStart(heading, speed);
        EXPECT_EQ(bridge->Sent(), first);
        Make<IToyDriveControl>("ZV-1").DriveControl().RollStart(heading, speed);
        EXPECT_EQ(bridge->Sent(), second);
    }
}

TEST_F(Controls, EachModelAimsAndIsStabilizedInItsOwnWay) {
    // In the 1A commands a mask is followed by one value per set bit: 00 01 has one, 3F has six,
    // 00 03 FF FF has eighteen. On the ZJ-1 and JX-1 the sixth value alone goes to FF and back.
    const std::pair<const char*, const char*> cases[] = {
        {"DX-1", "02/21>FF FF | 02/21>FF 00 | 02/01>FF 00 00 | 02/02>FF 01"},
        {"ZV-1", "1A/0E>FF 00 01 FF | 1A/0E>FF 00 01 00 | 16/06>FF | 16/0C>FF 01"},
        {"ZJ-1", "1A/1C>11 3F 00 00 00 00 00 FF | 1A/1C>11 3F 00 00 00 00 00 00 | 16/06>12 | 16/0C>12 01"},
        {"JX-1",
         "1A/1A>11 00 03 FF FF 00 00 00 00 00 FF 00 00 00 00 00 00 00 00 00 00 00 00 | "
         "1A/1A>11 00 03 FF FF 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 | 16/06>11 | 16/51>11 01"},
    };
    for (const auto& [name, sent] : cases) {
        IDriveControl& drive = Make<IToyDriveControl>(name).DriveControl();
        drive.AimStart();
        drive.AimStop();
        drive.SetStabilization(true);
        EXPECT_EQ(bridge->Sent(), sent);
    }
}

// An empty set sends nothing. Bits 8 and 1 join into the mask 00 09, and the values follow from
// the lowest bit up, whatever order they were given in: FF for 1, then 80 for 8.
TEST_F(Controls, LightsGoOutInTheOrderOfTheirBits) {
    IMultiLedControl& leds = Make<IToyMultiLedControl>("ZV-1").MultiLedControl();
    leds.SetLeds({});
    leds.SetLeds({{8, 128}, {1, 255}});
    EXPECT_EQ(bridge->Sent(), "1A/0E>FF 00 09 FF 80");
}

TEST_F(Controls, AGroupStreamsFromItsAcknowledgementToItsLastSubscribersLeaving) {
    auto& locator = Make<IToySensorControl>("ZV-1").SensorControl().SensorDataLocatorHandler;
    // Two big-endian floats, 1.5 and -0.25 metres, heard in centimetres as (150, -25).
    const std::vector<std::uint8_t> sample = {0x3F, 0xC0, 0, 0, 0xBE, 0x80, 0, 0};
    EXPECT_EQ(atConstruction, "");
    locator.Subscribe(this, &Controls::NoteLocator);
    EXPECT_EQ(bridge->Sent(), "18/00>FF 00 00 00 00 00 00 60 | 18/0C>FF 00 00 00 00 | 18/00>FF 00 19 00 00 00 00 60");
    // This sample comes before the acknowledgement of 18/00 and must be dropped. The same bytes
    // after it are heard, which leaves one entry, not two.
    bridge->Reply(*toy, 0x18, 0x02, sample);
    bridge->Reply(*toy, 0x18, 0x00);
    bridge->Reply(*toy, 0x18, 0x02, sample);
    EXPECT_THAT(heard, ElementsAre("(150, -25)"));

    auto other = std::make_unique<Engine::Tracked>();
    locator.Subscribe(other.get(), [] {});
    // The other subscriber remains, so the stream must go on and nothing is sent.
    locator.Unsubscribe(this, &Controls::NoteLocator);
    EXPECT_EQ(bridge->Sent(), "");
    // Destroying a subscriber ends its subscription without `Unsubscribe`. With nobody left, the
    // mask in the last four bytes must be back at 0 once one more sample has come in.
    other.reset();
    bridge->Reply(*toy, 0x18, 0x02, sample);
    EXPECT_THAT(bridge->Sent(), testing::EndsWith("18/00>FF 00 19 00 00 00 00 00"));
}

// A value that is not finite or far beyond what its group can read, or a turn of no direction, keeps the whole sample
// from everyone.
TEST_F(Controls, NoGroupHearsAGarbledSample) {
    ISensorControl& sensors = Make<IToySensorControl>("ZV-1").SensorControl();
    // This handler notes nothing, but its subscription puts the quaternion's four values at the
    // head of the sample.
    sensors.SensorDataQuaternionHandler.Subscribe(this, [] {});
    sensors.SensorDataAttitudeHandler.Subscribe(
        this, [this](auto& a) { heard.push_back(fmt::format("{} {} {}", a.Pitch, a.Roll, a.Yaw)); });
    sensors.SensorDataLocatorHandler.Subscribe(this, &Controls::NoteLocator);
    bridge->Reply(*toy, 0x18, 0x00);
    constexpr std::uint32_t kOne = 0x3F800000, kNinety = 0x42B40000, kOneAndHalf = 0x3FC00000;
    // The quaternion's w, the attitude's yaw and the locator's x in metres; the others are 0.
    const auto sample = [](std::uint32_t w, std::uint32_t yaw, std::uint32_t x) {
        Bytes bytes;
        // Nine floats in the order of the groups: four of the quaternion, three of the attitude,
        // two of the locator. The highest byte goes first, so 90 becomes 42 B4 00 00.
        for (const std::uint32_t value : {0u, 0u, 0u, w, 0u, 0u, yaw, x, 0u}) {
            for (int shift = 24; shift >= 0; shift -= 8) {
                bytes.push_back(static_cast<std::uint8_t>(value >> shift));
            }
        }
        return bytes;
    };
    // Each row spoils one value and leaves the other two good, yet no group may be heard. The
    // largest float and 1e18 are finite, so a test for finiteness alone would let them through.
    const std::array<std::uint32_t, 3> garbled[] = {
        {kOne, 0x7FC00000, kOneAndHalf},  // NaN
        {kOne, 0xFF800000, kOneAndHalf},  // -infinity
        {kOne, 0x7F7FFFFF, kOneAndHalf},  // the largest float
        {kOne, kNinety, 0x5D5E0B6B},      // 1e18 metres
        {0, kNinety, kOneAndHalf},        // a quaternion of zeros
    };
    for (const auto& [w, yaw, x] : garbled) {
        bridge->Reply(*toy, 0x18, 0x02, sample(w, yaw, x));
    }
    EXPECT_THAT(heard, testing::IsEmpty());
    // A good sample is still heard afterwards, so the silence above was not a stream that had
    // stopped.
    bridge->Reply(*toy, 0x18, 0x02, sample(kOne, kNinety, kOneAndHalf));
    EXPECT_THAT(heard, ElementsAre("0 0 90", "(150, 0)"));
}

TEST_F(Controls, AFirstGenerationSampleIsCutInTableOrderAndScaled) {
    ISensorControl& sensors = Make<IToySensorControl>("DX-1").SensorControl();
    EXPECT_EQ(atConstruction, "02/11>FF 00 0A 00 00 00 00 00 00 00 00 00 00 00");
    sensors.SensorDataLocatorHandler.Subscribe(this, &Controls::NoteLocator);
    sensors.SensorDataAccelerationHandler.Subscribe(
        this, [this](auto& a) { heard.push_back(fmt::format("{} {} {}", a.X, a.Y, a.Z)); });
    sensors.Enable({"backEmf", "ambientLight"});
    // The masks 00 00 E0 60 and 0C 00 00 00 hold seven bits: three for the acceleration, two for
    // backEmf, two for the locator. The name ambientLight adds none.
    EXPECT_THAT(bridge->Sent(), testing::EndsWith("02/11>FF 00 0A 00 01 00 00 E0 60 00 0C 00 00 00"));

    bridge->Reply(*toy, 0x02, 0x11);
    // Seven big-endian 16-bit values. The acceleration comes first although it was subscribed to
    // second, and 4096 is its 1: 2048 reads 0.5 and F0 00 reads -1. Then come 1 and 2 for backEmf,
    // and 3 and -4 for the locator.
    bridge->Reply(*toy, 0xFF, 0x03, {0x08, 0, 0xF0, 0, 0, 0, 0, 1, 0, 2, 0, 3, 0xFF, 0xFC});
    // One value short: the acceleration is whole and is heard, while the locator lacks its second
    // value and is not.
    bridge->Reply(*toy, 0xFF, 0x03, {0x10, 0, 0, 0, 0, 0, 0, 1, 0, 2, 0, 3});
    EXPECT_THAT(heard, ElementsAre("0.5 -1 0", "(3, -4)", "1 0 0"));

    // What is read back may differ from what was set: 1 is raised to 12 and 33 falls to 32, while
    // 0 and 65535 stay as they are.
    for (const auto& [set, read] : {std::pair(0, 0), {1, 12}, {33, 32}, {65535, 65535}}) {
        sensors.SetInterval(static_cast<std::uint16_t>(set));
        EXPECT_EQ(sensors.Interval(), read);
    }
}

TEST_F(Controls, AnimationsGoOutAsBitPlanesAndAreAcknowledgedInOrder) {
    auto& matrix = Make<IToyMatrixAnimationControl>("ZJ-1").MatrixAnimationControl();
    Zorvik::MatrixAnimations::Frame frame;
    // A frame goes out as four planes of eight bytes, lowest bit first. The 5 sets the top bit of
    // the last byte in planes 0 and 2. Of 0x18 only the low four bits count, so it sets the lowest
    // bit of the first byte in plane 3.
    frame.Pixels[0][0] = 5;
    frame.Pixels[7][7] = 0x18;
    // Frames are numbered on across animations: the first one's blank frame is 0 and the second's
    // is 1. A frame is sent before the animation that refers to it.
    matrix.SaveMatrixAnimation({{10, true, {{1, 2, 3}}, {{}}}, {4, false, {}, {frame}}});
    EXPECT_THAT(bridge->Sent(), testing::EndsWith("1A/31>12 00 0A 01 01 01 02 03 00 01 00 00 | "
                                                  "1A/30>12 00 01 00 00 00 00 00 00 00 80 00 00 00 00 00 00 00 00 "
                                                  "00 00 00 00 00 00 00 80 01 00 00 00 00 00 00 00 | "
                                                  "1A/31>12 01 04 00 00 00 01 00 01"));

    matrix.AnimationSavedHandler.Subscribe(
        this, [this](auto& args) { heard.push_back(std::to_string(args.AnimationIndex)); });
    matrix.AnimationSetSavedHandler.Subscribe(this, [this] { heard.push_back("all"); });
    // There are two animations but three replies, and the third must be ignored. The index heard
    // comes from the order of saving, not from the 9 in the reply.
    for (int i = 0; i < 3; ++i) {
        bridge->Reply(*toy, 0x1A, 0x31, {9});
    }
    EXPECT_THAT(heard, ElementsAre("0", "1", "all"));

    matrix.SaveMatrixAnimation({{}});
    // Once destroyed, the control must not report the save that is still unanswered.
    dynamic_cast<v2::MatrixAnimationControl&>(matrix).Destroy();
    bridge->Reply(*toy, 0x1A, 0x31, {9});
    EXPECT_EQ(heard.size(), 3u);
}

TEST_F(Controls, ASensorTableHasUniqueNamesAndOnlyTwoMasks) {
    using Zorvik::Sensors::MakeGroup;
    toy = bridge->MakeToy("ZV-1");
    const auto speed = MakeGroup("speed", Zorvik::Sensors::kStandardMask, 0x04, {"speed"});
    EXPECT_THROW(v2::SensorControl(*toy, {speed, speed}), std::invalid_argument);

    // A group whose mask is neither of the two known ones does not prevent construction. Enabling
    // it adds no bits, so just the 04 of `speed` goes out.
    v2::SensorControl sensors(*toy, {speed, MakeGroup("stray", 3, 0x10, {"x"})});
    sensors.Enable({"speed", "stray"});
    EXPECT_THAT(bridge->Sent(), testing::ContainsRegex("18/0C[^ ]* 00 00 00 00 .* 00 19 00 00 00 00 04$"));
}

}  // namespace
