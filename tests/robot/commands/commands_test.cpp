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
    Fields& operator<<(double number) {
        std::array<char, 32> digits;
        return Add({digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), number).ptr});
    }

    Fields& operator<<(std::string_view text) { return Add(text); }

    Fields& operator<<(const std::vector<std::int32_t>& list) {
        Fields items;
        for (const std::int32_t item : list) {
            items << item;
        }
        return Add("[" + items.Text() + "]");
    }

    const std::string& Text() const { return _text; }

private:
    Fields& Add(std::string_view field) {
        _text.append(_text.empty() ? "" : " ").append(field);
        return *this;
    }

    std::string _text;
};

// Keeps the record of the last reply that it heard, of whichever type its slot holds.
struct Catcher : Engine::Tracked {
    template <class Record>
    void Hear(IToy&, const Record& record) {
        *static_cast<std::optional<Record>*>(slot) = record;
    }

    void* slot = nullptr;
};

class Commands : public Testing::LogTest, public Engine::Tracked {
public:
    Commands() { bridge->Sent(); }

    template <class Model>
    std::shared_ptr<Model> Make(const char* name) {
        return std::dynamic_pointer_cast<Model>(bridge->MakeToy(name));
    }

    // The record that the reply raises, if any.
    template <class Record>
    std::optional<Record> Receive(IToy& toy, Cmd::ReplyEvent<Record>& event, int did, int cid, Bytes data) {
        std::optional<Record> record;
        Catcher catcher;
        catcher.slot = &record;
        event.Subscribe(&catcher, &Catcher::Hear<Record>);
        bridge->Reply(toy, did, cid, std::move(data));
        return record;
    }

    std::shared_ptr<Testing::FakeBridge> bridge = std::make_shared<Testing::FakeBridge>();
    std::shared_ptr<IZorvikVuneToy> vune = Make<IZorvikVuneToy>("ZV-1");
    std::shared_ptr<IZorvikJexoToy> jexo = Make<IZorvikJexoToy>("ZJ-1");
    std::shared_ptr<IZorvikJexoPlusToy> plus = Make<IZorvikJexoPlusToy>("jx-1");
    std::shared_ptr<IDwixPlusToy> dwix = Make<IDwixPlusToy>("DX-1");
    std::shared_ptr<IZorvikToy> classic = Make<IZorvikToy>("Zorvik");
};

// A call, and what it sends: "device/command>target payload".
struct Sends {
    void (*call)(Commands&);
    const char* bytes;
};

// A reply that a robot hears, and the fields of the record that it raises.
struct Hears {
    Fields (*receive)(Commands&);
    const char* fields;
};

void ExpectSends(Commands& robots, std::span<const Sends> cases) {
    for (const auto& [call, bytes] : cases) {
        call(robots);
        EXPECT_EQ(robots.bridge->Sent(), bytes);
    }
}

void ExpectHears(Commands& robots, std::span<const Hears> cases) {
    for (const auto& [receive, fields] : cases) {
        try {
            EXPECT_EQ(receive(robots).Text(), fields);
        } catch (const std::bad_optional_access&) {
            ADD_FAILURE() << "no record, where one of " << fields << " was due";
        }
    }
}

TEST_F(Commands, SecondGenerationPayloadsAndTargets) {
    const Sends cases[] = {
        {[](Commands& r) { r.vune->DriveWithHeading(100, 0x0102, 1); }, "16/07>FF 64 01 02 01"},
        {[](Commands& r) { r.vune->Sleep(); }, "13/01>FF"},
        {[](Commands& r) { r.vune->SetBatteryCalibration(2, 3.7f); }, "13/14>FF 02 40 6C CC CD"},
        {[](Commands& r) { r.vune->ConfigureCollisionDetection(90, 130, 91, 131, 1); }, "18/11>FF 01 5A 82 5B 83 01"},
        {[](Commands& r) { r.vune->SetBluetoothDeviceName("A\u00E9"); }, "19/03>FF 41 3F"},
        {[](Commands& r) { r.plus->DriveTimeAtYawNormalized(-90, -50, 1.5f); }, "16/4C>11 FF A6 CE 3F C0 00 00"},
        {[](Commands& r) { r.plus->SetAnimationIdAndLooping(258, true); }, "15/10>11 00 00 01 02 01"},
        {[](Commands& r) {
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
             r.jexo->SaveCompressedFramePlayerAnimation(2, 10, true, 1, {255, 0, 9}, 2, {0, 258});
         },
         "1A/31>12 02 0A 01 01 FF 00 09 00 02 00 00 01 02"},
    };
    ExpectSends(*this, cases);
}

TEST_F(Commands, FirstGenerationPayloads) {
    using namespace Cmd::Zorvik;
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
             const auto version =
                 r.Receive(*r.jexo, r.jexo->GetMainAppVersionResponseHandler, 0x11, 0, {0, 5, 0, 1, 1, 0x2C, 9})
                     .value();
             return Fields() << version.Major << version.Minor << version.Revision;
         },
         "5 1 300"},
        {[](Commands& r) {
             return Fields() << r.Receive(*r.jexo, r.jexo->GetSkuResponseHandler, 0x11, 0x38,
                                          {0, 0, 0x41, 0x42, 0, 0x43})
                                    .value()
                                    .Sku;
         },
         "AB"},
        {[](Commands& r) {
             return Fields() << r.Receive(*r.vune, r.vune->GetNordicTemperatureResponseHandler, 0x11, 0x0E,
                                          {255, 255, 255, 0xF6})
                                    .value()
                                    .Temperature;
         },
         "[-10]"},
        {[](Commands& r) {
             return Fields()
                    << r.Receive(*r.vune, r.vune->PingResponseHandler, 0x10, 0, Bytes(20, 1)).value().Data.size();
         },
         "16"},
        {[](Commands& r) {
             return Fields() << static_cast<int>(
                        r.Receive(*r.vune, r.vune->GetBatteryStateResponseHandler, 0x13, 4, {0x80}).value().State);
         },
         "128"},
        {[](Commands& r) {
             const auto infrared =
                 r.Receive(*r.plus, r.plus->GetBotToBotInfraredReadingsResponseHandler, 0x18, 0x22, {2, 0, 1, 0})
                     .value();
             return Fields() << infrared.FrontLeft << infrared.FrontRight << infrared.BackRight << infrared.BackLeft;
         },
         "0 1 0 1"},
        {[](Commands& r) {
             const auto calibration = r.Receive(*r.plus, r.plus->GetBatteryCalibrationSlopeAndInterceptResponseHandler,
                                                0x13, 0x24, {2, 0x3F, 0xC0, 0, 0, 0x3E, 0x80, 0, 0})
                                          .value();
             return Fields() << calibration.HasBatteryBeenCalibrated << calibration.VoltsPerAdcBit
                             << calibration.VoltageOffset;
         },
         "1 1.5 0.25"},
    };
    ExpectHears(*this, cases);
}

TEST_F(Commands, FirstGenerationReplies) {
    const Hears cases[] = {
        {[](Commands& r) {
             const auto versions =
                 r.Receive(*r.dwix, r.dwix->GetVersionsResponseHandler, 0, 2, {2, 3, 1, 7, 0x22, 4, 5, 6}).value();
             return Fields() << versions.ModelNumber << versions.MainAppVersionMajor << versions.MainAppVersionMinor
                             << versions.OverlayVersion;
         },
         "3 7 34 6"},
        {[](Commands& r) {
             const auto power =
                 r.Receive(*r.dwix, r.dwix->GetPowerStateResponseHandler, 0, 0x20, {1, 2, 2, 0x0B, 0, 0x10, 1, 0x2C})
                     .value();
             return Fields() << (power.State == Cmd::Core::PowerStates::Ok ? "Ok" : "not Ok") << power.Voltage
                             << power.TimeSinceLastCharge;
         },
         "Ok 523 300"},
        {[](Commands& r) {
             const auto info =
                 r.Receive(*r.dwix, r.dwix->GetBluetoothInfoResponseHandler, 0, 0x11, {0x41, 0x42, 0, 0, 0x31, 0x32, 0})
                     .value();
             return Fields() << info.Name << info.Address;
         },
         "AB 12"},
        {[](Commands& r) {
             const auto options =
                 r.Receive(*r.dwix, r.dwix->GetPersistentOptionsResponseHandler, 2, 0x36, {0, 0, 4, 0x10}).value();
             return Fields() << options.EnableFullSpeed << options.EnableMotionTimeout << options.EnableGyroMaxNotify;
         },
         "1 1 0"},
        {[](Commands& r) {
             const auto hit = r.Receive(*r.classic, r.classic->CollisionDetectedNotifyHandler, 0xFF, 7,
                                        {0xFF, 0x9C, 0, 0x64, 0, 0, 2, 0, 0x10, 0xFF, 0xF0, 0x2A, 0, 0, 1, 0})
                                  .value();
             return Fields() << hit.AccelerationX << hit.AccelerationY << hit.XAxis << hit.YAxis << hit.PowerY
                             << hit.Speed << hit.Time;
         },
         "-100 100 0 1 -16 42 256"},
    };
    ExpectHears(*this, cases);
}

TEST_F(Commands, OnlyASoundReplyOfTheRobotsOwnRaisesItsEvent) {
    auto& version = vune->GetMainAppVersionResponseHandler;
    EXPECT_FALSE(Receive(*vune, version, 0x11, 0, {}));
    EXPECT_FALSE(Receive(*jexo, version, 0x11, 0, Bytes(6, 1)));
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(Receive(*vune, version, 0x11, 0, Bytes(5, 1)));
    EXPECT_TRUE(Logged("Malformed reply 11/00"));
    EXPECT_FALSE(Receive(*jexo, jexo->GetCompressedFramePlayerListOfFramesResponseHandler, 0x1A, 0x34, {0, 7, 1}));

    int acknowledgements = 0;
    vune->WakeResponseHandler.Subscribe(this, [&] { ++acknowledgements; });
    bridge->ReceivedApiFailure.Raise({vune->NativeToy(), 0x13, 0x0D, Zorvik::MrspCodes::Busy});
    bridge->Reply(*vune, 0x13, 0x0D, {1, 2, 3});
    EXPECT_EQ(acknowledgements, 1);
}

TEST_F(Commands, AModelHasOnlyItsOwnInterfaces) {
    EXPECT_FALSE(jexo->As<Cmd::ApiAndShell::IPingCommand>());
    EXPECT_FALSE(plus->As<Cmd::Drive::ISetStabilizationCommand>());
    EXPECT_FALSE(vune->As<Zorvik::Controls::IToyMatrixAnimationControl>());
    EXPECT_FALSE(classic->As<Cmd::Zorvik::IGetSkuCommand>());
    EXPECT_FALSE(dwix->As<IZorvikToy>());
}

// Every pair of ids that any device has, with every sensor group streaming.
TEST_F(Commands, AnyBytesAreHarmlessAsAReply) {
    Engine::Random::Seed(1);
    for (IToy* toy : std::initializer_list<IToy*>{vune.get(), jexo.get(), plus.get(), dwix.get(), classic.get()}) {
        auto& sensors = toy->As<Zorvik::Controls::IToySensorControl>()->SensorControl();
        sensors.SensorDataQuaternionHandler.Subscribe(this, [] {});
        sensors.Enable(sensors.SupportedSensorGroupNames());
        for (const int device :
             {0x00, 0x01, 0x02, 0x10, 0x11, 0x12, 0x13, 0x15, 0x16, 0x18, 0x19, 0x1A, 0x1D, 0x1F, 0xFF}) {
            for (int command = 0; command <= 0x51; ++command) {
                for (const std::size_t size : {0, 1, 2, 3, 4, 5, 7, 8, 11, 15, 16, 40, 1101}) {
                    Bytes data(size);
                    std::generate(data.begin(), data.end(),
                                  [] { return static_cast<std::uint8_t>(Engine::Random::Bits()); });
                    bridge->Reply(*toy, device, command, std::move(data));
                }
            }
        }
    }
    EXPECT_TRUE(Logged("Malformed reply"));
    EXPECT_TRUE(exceptions.empty());
}

}  // namespace
