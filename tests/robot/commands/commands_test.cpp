/*
 * Checks the bytes that the typed calls of five robot models send, and the records that reply
 * bytes raise, with a fake bridge in place of a link. Tables of lambdas drive both directions:
 * ExpectSends makes a call and compares what the bridge was given, and ExpectHears feeds a reply
 * and compares the record's fields as text. For the latter, Receive subscribes a new Catcher to
 * one event, the bridge delivers the bytes, and the Catcher writes the fields with the function
 * that the case supplies.
 */
#include <charconv>

#include "engine/core/random.h"
#include "robot/models/dwix_plus_toy.h"
#include "robot/models/zorvik_jexo_plus_toy.h"
#include "robot/models/zorvik_jexo_toy.h"
#include "robot/models/zorvik_toy.h"
#include "robot/models/zorvik_vune_toy.h"
#include "tests/robot/link/fake_bridge.h"
#include "tests/support/log_test.h"

namespace {

using namespace Zorvik::Toys;
namespace Cmd = Zorvik::Commands;
using Bytes = std::vector<std::uint8_t>;

// A record's fields as text, apart by spaces: numbers as the shortest that reads back, lists in brackets.
class Fields {
public:
    // Also takes whole numbers and bools, which convert to double, so true is written 1. A scoped
    // enum does not convert and must be cast or compared first.
    Fields& operator<<(double number);
    Fields& operator<<(std::string_view text);
    Fields& operator<<(const std::vector<std::int32_t>& list);

    const std::string& Text() const { return _text; }

private:
    Fields& Add(std::string_view field);

    std::string _text;
};

// Writes the fields of one type of record.
template <class Record>
using Write = void (*)(Fields&, const Record&);

// Counts what it hears, and writes the fields of each record that it hears with the function given for its type.
//
// What this file makes for each type of record is kept to the one call, and the helpers here are defined apart from
// their classes, so that the compiler calls them rather than making them again wherever they are used.
struct Catcher : Engine::Tracked {
    // Can be subscribed by itself, for events of differing record types, where only the number of
    // calls matters.
    void Count();

    template <class Record>
    void Hear(IToy&, const Record& record) {
        // Counted before the check for a function, so a record without one still counts as heard.
        Count();
        if (write) {
            // The pointer must go back to the very type it had before Receive cast it, as calling
            // it through another type is undefined. That holds because Receive takes the event,
            // the method and the function for the same Record.
            reinterpret_cast<Write<Record>>(write)(fields, record);
        }
    }

    int heard = 0;
    void (*write)() = nullptr;  // A Write<Record>, for the type of record that it hears.
    // Grows with each record, so an event raised twice shows as its fields written twice.
    Fields fields;
};

class Commands : public Testing::LogTest {
public:
    Commands();
    ~Commands() override;

    // A robot of the model that the name stands for, kept for as long as the test runs.
    IToy& Make(const char* name);

    // The fields of the record that the reply raises, if it raises one.
    template <class Record>
    std::optional<std::string> Receive(IToy& toy, Cmd::ReplyEvent<Record>& event, int did, int cid, Bytes data,
                                       std::type_identity_t<Write<Record>> write = nullptr) {
        // Record is deduced from the event alone. The type_identity_t keeps `write` out of the
        // deduction, which lets a captureless lambda, with auto parameters too, convert to the
        // function pointer.
        event.Subscribe(&Listen(reinterpret_cast<void (*)()>(write)), &Catcher::Hear<Record>);
        return Hear(toy, did, cid, std::move(data));
    }

    // The order of these members matters: Make uses `bridge` and `robots`, so both must be
    // initialised before the robots below are made.
    std::shared_ptr<Testing::FakeBridge> bridge = Testing::FakeBridge::Make();
    std::vector<ToyPtr> robots;
    IZorvikVuneToy* vune = Make("ZV-1").As<IZorvikVuneToy>();
    IZorvikJexoToy* jexo = Make("ZJ-1").As<IZorvikJexoToy>();
    // The lower-case name must find its model as well.
    IZorvikJexoPlusToy* plus = Make("jx-1").As<IZorvikJexoPlusToy>();
    IDwixPlusToy* dwix = Make("DX-1").As<IDwixPlusToy>();
    IZorvikToy* classic = Make("Zorvik").As<IZorvikToy>();

private:
    Catcher& Listen(void (*write)());
    std::optional<std::string> Hear(IToy& toy, int did, int cid, Bytes data);

    // Declared last and so destroyed first, which ends its subscriptions while the robots are
    // still there.
    std::unique_ptr<Catcher> _catcher;
};

Fields& Fields::operator<<(double number) {
    // Room for the shortest form of a double. That form may have an exponent: 300 is written
    // "300", but 100000 is written "1e+05", since that is shorter.
    std::array<char, 32> digits;
    return Add({digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), number).ptr});
}

Fields& Fields::operator<<(std::string_view text) {
    return Add(text);
}

Fields& Fields::operator<<(const std::vector<std::int32_t>& list) {
    // A separate Fields puts spaces between the items only: {1, 2} becomes "[1 2]", and an empty
    // list "[]".
    Fields items;
    for (const std::int32_t item : list) {
        items << item;
    }
    return Add("[" + items.Text() + "]");
}

Fields& Fields::Add(std::string_view field) {
    // The space depends on there being text already, so an empty first field leaves no mark.
    _text.append(_text.empty() ? "" : " ").append(field);
    return *this;
}

void Catcher::Count() {
    ++heard;
}

Commands::Commands() {
    // Sent hands over what has gone out since it was last called. The robots are made by now, so
    // this throws away whatever making them sent, and the first case sees only its own bytes.
    bridge->Sent();
}

Commands::~Commands() = default;

IToy& Commands::Make(const char* name) {
    // The reference is to the robot and not to its place in the vector, so it stays good when the
    // vector grows.
    return *robots.emplace_back(bridge->MakeToy(name));
}

// A new catcher: the last one's subscriptions end with it.
Catcher& Commands::Listen(void (*write)()) {
    _catcher = std::make_unique<Catcher>();
    _catcher->write = write;
    return *_catcher;
}

std::optional<std::string> Commands::Hear(IToy& toy, int did, int cid, Bytes data) {
    // The event is raised inside this call, so the catcher must be subscribed before it, and its
    // count can be read straight after.
    bridge->Reply(toy, did, cid, std::move(data));
    if (_catcher->heard == 0) {
        return std::nullopt;
    }
    // Empty when a record was heard without a function to write it, which is still distinct from
    // no record.
    return _catcher->fields.Text();
}

// A call, and what it sends: "device/command>target payload".
struct Sends {
    // A plain function pointer, so a case captures nothing and gets the fixture as its argument.
    void (*call)(Commands&);
    const char* bytes;
};

// A reply that a robot hears, and the fields of the record that it raises.
struct Hears {
    std::optional<std::string> (*receive)(Commands&);
    const char* fields;
};

void ExpectSends(Commands& robots, std::span<const Sends> cases) {
    for (const auto& [call, bytes] : cases) {
        call(robots);
        // Since Sent also empties the record, a call that sends too much fails its own case and
        // does not spill into the next.
        EXPECT_EQ(robots.bridge->Sent(), bytes);
    }
}

void ExpectHears(Commands& robots, std::span<const Hears> cases) {
    for (const auto& [receive, fields] : cases) {
        // A missing record becomes the text "no record", so cases that expect silence fit the same
        // table.
        EXPECT_EQ(receive(robots).value_or("no record"), fields);
    }
}

// Numbers go out with the most significant byte first, and floats as their IEEE 754 bits: 0x0102
// is 01 02, -90 in two bytes is FF A6, and 3.7f is 40 6C CC CD. The single-processor model is
// addressed as FF. The others get 11 or 12 by command, unless the call takes a target itself, as
// GetMainAppVersion and Ping do.
TEST_F(Commands, SecondGenerationPayloadsAndTargets) {
    // Two cases show input being fitted to the message. In the name, the letter outside ASCII is
    // sent as 3F, a question mark. Of the ten light values given with the 8-bit mask, only eight
    // are sent.
    const Sends cases[] = {
        {[](Commands& r) { r.vune->DriveWithHeading(100, 0x0102, 1); }, "16/07>FF 64 01 02 01"},
        {[](Commands& r) { r.vune->Sleep(); }, "13/01>FF"},
        {[](Commands& r) { r.vune->SetBatteryCalibration(2, 3.7f); }, "13/14>FF 02 40 6C CC CD"},
        {[](Commands& r) { r.vune->ConfigureCollisionDetection(90, 130, 91, 131, 1); }, "18/11>FF 01 5A 82 5B 83 01"},
        {[](Commands& r) { r.vune->SetBluetoothDeviceName("A\u00E9"); }, "19/03>FF 41 3F"},
        {[](Commands& r) { r.plus->DriveTimeAtYawNormalized(-90, -50, 1.5f); }, "16/4C>11 FF A6 CE 3F C0 00 00"},
        {[](Commands& r) { r.plus->SetAnimationIdAndLooping(258, true); }, "15/10>11 00 00 01 02 01"},
        {[](Commands& r) {
             // The mask takes eight bytes however few bits are set, and the values follow it: here
             // the top and bottom bits, then 1 and 2.
             r.plus->SetAllLedsWith64BitMask(0x8000000000000001, {1, 2});
         },
         "1A/1B>11 80 00 00 00 00 00 00 01 01 02"},
        {[](Commands& r) { r.plus->SetCompressedFramePlayerTextScrolling(1, 2, 3, 4, true, "Hi"); },
         "1A/3B>11 01 02 03 04 01 48 69"},
        {[](Commands& r) { r.jexo->GetMainAppVersion(0x12); }, "11/00>12"},
        {[](Commands& r) {
             r.jexo->Ping({1, 2}, 0x11);
         },
         "10/00>11 01 02"},
        {[](Commands& r) { r.jexo->SetAllLedsWith8BitMask(0x3F, Bytes(10, 7)); },
         "1A/1C>11 3F 07 07 07 07 07 07 07 07"},
        {[](Commands& r) { r.jexo->ListenForRobotToRobotInfraredMessage(3, 1000); }, "18/2B>12 03 00 00 03 E8"},
        {[](Commands& r) {
             // The counts are sent as given, in front of their lists: one byte, 01, before the
             // colour, and two bytes, 00 02, before the frames. Frames are 16-bit, so 258 is 01
             // 02.
             r.jexo->SaveCompressedFramePlayerAnimation(2, 10, true, 1, {255, 0, 9}, 2, {0, 258});
         },
         "1A/31>12 02 0A 01 01 FF 00 09 00 02 00 00 01 02"},
    };
    ExpectSends(*this, cases);
}

TEST_F(Commands, FirstGenerationPayloads) {
    using namespace Cmd::Zorvik;
    // Flags are packed into bits. SelfLevel's true, false, true, true makes 1 + 4 + 8 = 0D. The
    // seven options do not fill adjoining bits: all of them on make 0x051F, which is bits 0 to 4,
    // 8 and 10, and the second and sixth alone make 0x0102. Roll's heading of -10 goes out as FF
    // F6.
    const Sends cases[] = {
        {[](Commands& r) { r.classic->Roll(0, -10, RollModes::Calibrate, ReverseFlags::On); },
         "02/30>FF 00 FF F6 02 01"},
        {[](Commands& r) { r.classic->Sleep(Cmd::Core::IntervalOptions::DeepSleep); }, "00/22>FF FF FF 00 00 00"},
        {[](Commands& r) { r.classic->SelfLevel(true, false, true, true, 10, 15, 30); }, "02/09>FF 0D 0A 0F 1E"},
        {[](Commands& r) { r.dwix->SetPersistentOptions(true, true, true, true, true, true, true); },
         "02/35>FF 00 00 05 1F"},
        {[](Commands& r) { r.dwix->SetTemporaryOptions(false, true, false, false, false, true, false); },
         "02/37>FF 00 00 01 02"},
        {[](Commands& r) {
             r.dwix->HereIsPage({9, 8});
         },
         "01/03>FF 09 08"},
        {[](Commands& r) { r.dwix->GetSku(); }, "02/3A>FF"},
    };
    ExpectSends(*this, cases);
}

TEST_F(Commands, SecondGenerationReplies) {
    const Hears cases[] = {
        {[](Commands& r) {
             // Three 16-bit numbers: 0x012C is 300. The seventh byte, 9, is more than the record
             // needs and must be ignored.
             return r.Receive(*r.jexo, r.jexo->GetMainAppVersionResponseHandler, 0x11, 0, {0, 5, 0, 1, 1, 0x2C, 9},
                              [](Fields& fields, const auto& version) {
                                  fields << version.Major << version.Minor << version.Revision;
                              });
         },
         "5 1 300"},
        {[](Commands& r) {
             // Zeros in front of the text are skipped, and the next zero ends it, so the last
             // letter, 0x43, is left out.
             return r.Receive(*r.jexo, r.jexo->GetSkuResponseHandler, 0x11, 0x38, {0, 0, 0x41, 0x42, 0, 0x43},
                              [](Fields& fields, const auto& sku) { fields << sku.Sku; });
         },
         "AB"},
        {[](Commands& r) {
             // One signed 32-bit number, FF FF FF F6, which is -10. The record holds a list, hence
             // the brackets.
             return r.Receive(*r.vune, r.vune->GetNordicTemperatureResponseHandler, 0x11, 0x0E, {255, 255, 255, 0xF6},
                              [](Fields& fields, const auto& temperature) { fields << temperature.Temperature; });
         },
         "[-10]"},
        {[](Commands& r) {
             // Twenty bytes come in, but the record keeps at most 16.
             return r.Receive(*r.vune, r.vune->PingResponseHandler, 0x10, 0, Bytes(20, 1),
                              [](Fields& fields, const auto& ping) { fields << ping.Data.size(); });
         },
         "16"},
        {[](Commands& r) {
             // The state is carried as the unsigned byte it was, 128 and not -128.
             return r.Receive(*r.vune, r.vune->GetBatteryStateResponseHandler, 0x13, 4, {0x80},
                              [](Fields& fields, const auto& battery) { fields << static_cast<int>(battery.State); });
         },
         "128"},
        {[](Commands& r) {
             // The readings are flags, so the byte 2 comes out as 1. They are not in the order of
             // the bytes: the first byte is set, but FrontLeft is not.
             return r.Receive(*r.plus, r.plus->GetBotToBotInfraredReadingsResponseHandler, 0x18, 0x22, {2, 0, 1, 0},
                              [](Fields& fields, const auto& infrared) {
                                  fields << infrared.FrontLeft << infrared.FrontRight << infrared.BackRight
                                         << infrared.BackLeft;
                              });
         },
         "0 1 0 1"},
        {[](Commands& r) {
             // The flag is true for a byte other than 1, too: 2 comes out as 1. Then 3F C0 00 00
             // is 1.5 and 3E 80 00 00 is 0.25.
             return r.Receive(*r.plus, r.plus->GetBatteryCalibrationSlopeAndInterceptResponseHandler, 0x13, 0x24,
                              {2, 0x3F, 0xC0, 0, 0, 0x3E, 0x80, 0, 0}, [](Fields& fields, const auto& calibration) {
                                  fields << calibration.HasBatteryBeenCalibrated << calibration.VoltsPerAdcBit
                                         << calibration.VoltageOffset;
                              });
         },
         "1 1.5 0.25"},
    };
    ExpectHears(*this, cases);
}

TEST_F(Commands, FirstGenerationReplies) {
    const Hears cases[] = {
        {[](Commands& r) {
             // One byte for each number: the model is the second byte, 3, and the minor version
             // 0x22 is 34. The first byte is not the model.
             return r.Receive(*r.dwix, r.dwix->GetVersionsResponseHandler, 0, 2, {2, 3, 1, 7, 0x22, 4, 5, 6},
                              [](Fields& fields, const auto& versions) {
                                  fields << versions.ModelNumber << versions.MainAppVersionMajor
                                         << versions.MainAppVersionMinor << versions.OverlayVersion;
                              });
         },
         "3 7 34 6"},
        {[](Commands& r) {
             // The voltage is 02 0B, which is 2 * 256 + 11 = 523, and the last two bytes, 01 2C,
             // are 300.
             return r.Receive(*r.dwix, r.dwix->GetPowerStateResponseHandler, 0, 0x20, {1, 2, 2, 0x0B, 0, 0x10, 1, 0x2C},
                              [](Fields& fields, const auto& power) {
                                  fields << (power.State == Cmd::Core::PowerStates::Ok ? "Ok" : "not Ok")
                                         << power.Voltage << power.TimeSinceLastCharge;
                              });
         },
         "Ok 523 300"},
        {[](Commands& r) {
             // Two texts in one reply. The first zero ends the name, the padding after it is
             // skipped, and the address starts at the next letter.
             return r.Receive(*r.dwix, r.dwix->GetBluetoothInfoResponseHandler, 0, 0x11,
                              {0x41, 0x42, 0, 0, 0x31, 0x32, 0},
                              [](Fields& fields, const auto& info) { fields << info.Name << info.Address; });
         },
         "AB 12"},
        {[](Commands& r) {
             // The options arrive as 0x0410, with bits 4 and 10 set, so two of the three fields
             // are on.
             return r.Receive(*r.dwix, r.dwix->GetPersistentOptionsResponseHandler, 2, 0x36, {0, 0, 4, 0x10},
                              [](Fields& fields, const auto& options) {
                                  fields << options.EnableFullSpeed << options.EnableMotionTimeout
                                         << options.EnableGyroMaxNotify;
                              });
         },
         "1 1 0"},
        {[](Commands& r) {
             // Signed 16-bit values come first: FF 9C is -100. The axis byte 2 has only its second
             // bit set, giving 0 for X and 1 for Y. FF F0 is -16, 2A is 42, and the last four
             // bytes, 00 00 01 00, are 256.
             return r.Receive(*r.classic, r.classic->CollisionDetectedNotifyHandler, 0xFF, 7,
                              {0xFF, 0x9C, 0, 0x64, 0, 0, 2, 0, 0x10, 0xFF, 0xF0, 0x2A, 0, 0, 1, 0},
                              [](Fields& fields, const auto& hit) {
                                  fields << hit.AccelerationX << hit.AccelerationY << hit.XAxis << hit.YAxis
                                         << hit.PowerY << hit.Speed << hit.Time;
                              });
         },
         "-100 100 0 1 -16 42 256"},
    };
    ExpectHears(*this, cases);
}

TEST_F(Commands, OnlyASoundReplyOfTheRobotsOwnRaisesItsEvent) {
    // An empty reply, and a reply from a robot other than the one listened to, are passed over
    // without a record and without a line in the log.
    const Hears unheard[] = {
        {[](Commands& r) { return r.Receive(*r.vune, r.vune->GetMainAppVersionResponseHandler, 0x11, 0, {}); },
         "no record"},
        {[](Commands& r) { return r.Receive(*r.jexo, r.vune->GetMainAppVersionResponseHandler, 0x11, 0, Bytes(6, 1)); },
         "no record"},
    };
    ExpectHears(*this, unheard);
    EXPECT_TRUE(log.empty());
    // These replies have data but too little: five bytes where a version needs six, and three
    // bytes for a list of two-byte frame ids, which leaves half an id. Unlike the empty one, such
    // a reply is logged.
    const Hears malformed[] = {
        {[](Commands& r) { return r.Receive(*r.vune, r.vune->GetMainAppVersionResponseHandler, 0x11, 0, Bytes(5, 1)); },
         "no record"},
        {[](Commands& r) {
             return r.Receive(*r.jexo, r.jexo->GetCompressedFramePlayerListOfFramesResponseHandler, 0x1A, 0x34,
                              {0, 7, 1});
         },
         "no record"},
    };
    ExpectHears(*this, malformed);
    EXPECT_TRUE(Logged("Malformed reply 11/00"));

    Catcher acknowledgements;
    vune->WakeResponseHandler.Subscribe(&acknowledgements, &Catcher::Count);
    // The failure must not pass for an acknowledgement, while the reply must count although it
    // brings three bytes that a wake has no use for. Together they make one.
    bridge->Fail(*vune, 0x13, 0x0D, Zorvik::MrspCodes::Busy);
    bridge->Reply(*vune, 0x13, 0x0D, {1, 2, 3});
    EXPECT_EQ(acknowledgements.heard, 1);
}

TEST_F(Commands, AModelHasOnlyItsOwnInterfaces) {
    // As gives null for an interface that the model lacks. The pointers have unrelated types, so
    // they are held as void pointers and told apart in a failure only by their place in this list.
    const void* const interfaces[] = {
        jexo->As<Cmd::ApiAndShell::IPingCommand>(),
        plus->As<Cmd::Drive::ISetStabilizationCommand>(),
        vune->As<Zorvik::Controls::IToyMatrixAnimationControl>(),
        classic->As<Cmd::Zorvik::IGetSkuCommand>(),
        dwix->As<IZorvikToy>(),
    };
    for (std::size_t i = 0; i < std::size(interfaces); ++i) {
        EXPECT_FALSE(interfaces[i]) << "the model has interface " << i;
    }
}

// Every pair of ids that any device has, with every sensor group streaming.
TEST_F(Commands, AnyBytesAreHarmlessAsAReply) {
    // A fixed seed gives the same bytes in each run, so a failure can be repeated.
    Engine::Random::Seed(1);
    Catcher quaternions;
    for (const ToyPtr& toy : robots) {
        auto& sensors = toy->As<Zorvik::Controls::IToySensorControl>()->SensorControl();
        // One catcher listens to all the robots, so that stream messages are delivered to a
        // subscriber as well as read.
        sensors.SensorDataQuaternionHandler.Subscribe(&quaternions, &Catcher::Count);
        // The sensor groups must be on before the replies come, so that stream messages are read
        // with the groups' layouts in place.
        sensors.Enable(sensors.SupportedSensorGroupNames());
        for (const int device :
             {0x00, 0x01, 0x02, 0x10, 0x11, 0x12, 0x13, 0x15, 0x16, 0x18, 0x19, 0x1A, 0x1D, 0x1F, 0xFF}) {
            // Fifteen devices, 82 commands and 13 sizes make 15,990 replies for each of the five
            // robots.
            for (int command = 0; command <= 0x51; ++command) {
                // The sizes include none at all, neighbours such as 4 and 5, 7 and 8, or 15 and
                // 16, where a record may just fail to fit or just fit, and one far longer than the
                // records tested above.
                for (const std::size_t size : {0, 1, 2, 3, 4, 5, 7, 8, 11, 15, 16, 40, 1101}) {
                    Bytes data(size);
                    std::generate(data.begin(), data.end(),
                                  [] { return static_cast<std::uint8_t>(Engine::Random::Bits()); });
                    bridge->Reply(*toy, device, command, std::move(data));
                }
            }
        }
    }
    // Shows that the junk did reach the readers and was refused there; without this, replies that
    // were all dropped earlier would pass the test too.
    EXPECT_TRUE(Logged("Malformed reply"));
    EXPECT_TRUE(exceptions.empty());
}

}  // namespace
