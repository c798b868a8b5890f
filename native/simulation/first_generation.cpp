/*
 * Holds the command table of the first generation, for DwixPlus and Classic, and the handlers that
 * only it needs. Execute selects a row, checks its models and its shortest payload, and calls the
 * handler if there is one. Handlers take fields from the request in the order they arrive, so even
 * an unused field has to be read when a needed one follows. Rows must stay sorted by device and
 * command id.
 */
#include "native/simulation/command.h"
#include "native/simulation/text.h"

namespace Simulation {
namespace {

constexpr Models kDwix = Only(Model::DwixPlus);
// A row marked with kDwix alone is answered as an unknown command on a Classic.
constexpr Models kBoth = kDwix | Only(Model::Classic);

void GetVersions(Request& request) {
    const Version& version = request.robot.firmware[0];
    // The second byte tells the models apart: 3 for Classic, 4 for DwixPlus.
    request.out.U8(2).U8(request.robot.facts.model == Model::Classic ? 3 : 4).U8(1);
    request.out.U8(version.major).U8(version.minor).U8(0x32).U8(0x44).U8(0x40);
}

void GetBluetoothInfo(Request& request) {
    request.out.Text(request.robot.settings.bluetoothName).Text(request.robot.Address(""));
}

void GetPowerState(Request& request) {
    constexpr uint16_t kCharges = 12;
    constexpr uint16_t kSecondsSinceCharge = 300;
    request.out.U8(1).U8(request.robot.BatteryStateCode()).U16(request.robot.Centivolts());
    request.out.U16(kCharges).U16(kSecondsSinceCharge);
}

void Sleep(Request& request) {
    constexpr uint16_t kDeepSleep = 0xFFFF;
    request.robot.Sleep();
    // The robot sleeps in either case; this one value also switches it off after 0.3 s. The rest
    // of the payload is not read.
    if (request.in.U16() == kDeepSleep) {
        request.robot.session.secondsUntilOff = kPowerDownSeconds;
    }
}

void SetDataStreaming(Request& request) {
    constexpr float kDivisorStepMs = 2.5f;
    SensorStream& stream = request.robot.session.stream;
    // The divisor counts steps of 2.5 ms, so 40 gives an interval of 100 ms.
    stream.intervalMs = request.in.U16() * kDivisorStepMs;
    request.in.U16();  // Samples to a packet: it always sends one.
    stream.masks[0] = request.in.U32();
    // The count sits between the two masks, so these three reads cannot be reordered. Together the
    // fields fill the 13 bytes that the table asks for.
    stream.count = request.in.U8();
    stream.masks[1] = request.in.U32();
}

void ConfigureLocator(Request& request) {
    request.in.U8();  // Flags.
    // Braces guarantee that x is read before y; as arguments in parentheses the two reads would
    // have no fixed order. The values are in centimetres: 150 becomes 1.5 m.
    request.robot.body.SetLocator(glm::vec2{request.in.I16(), request.in.I16()} / 100.0f);
}

// The first generation's lights take the small robot's channels: the aim light, then red, green and blue.
void SetMainLed(Request& request) {
    // Channel 0, the aim light, is left alone, as command 0x21 sets it separately.
    for (size_t channel = 1; channel <= 3; ++channel) {
        request.robot.session.lightChannels[channel] = request.in.U8();
    }
}

void Roll(Request& request) {
    constexpr uint8_t kGo = 1;
    const int speed = request.in.U8();
    const float heading = request.in.I16();
    const bool going = request.in.U8() == kGo;
    const int direction = request.in.Flag() ? -1 : 1;
    // Without the go flag the speed is 0, but the heading is still passed on. A speed of 100 with
    // the last flag set becomes -100.
    request.robot.Drive(heading, going ? speed * direction : 0);
}

// clang-format off
constexpr Command kCommands[] = {
    // Core
    {0x00, 0x01, kBoth, 0},  // Ping.
    {0x00, 0x02, kBoth, 0, GetVersions},
    {0x00, 0x10, kBoth, 0, SetBluetoothName},
    {0x00, 0x11, kBoth, 0, GetBluetoothInfo},
    {0x00, 0x20, kBoth, 0, GetPowerState},
    {0x00, 0x21, kBoth, 1, EnableBatteryNotices},
    {0x00, 0x22, kBoth, 5, Sleep},
    {0x00, 0x25, kBoth, 2},  // Inactivity time-out.
    {0x00, 0x26, kBoth, 0, [](Request& r) { r.out.U8(r.robot.Has(Fault::InCharger)); }},
    {0x00, 0x27, kDwix, 0, [](Request& r) { r.out.U32(Checksum(r.robot.name)); }},
    {0x00, 0x30, kBoth, 0},  // Jump to the bootloader.

    // Bootloader: begin a reflash, take a page, jump back.
    {0x01, 0x02, kBoth, 0},
    {0x01, 0x03, kBoth, 0},
    {0x01, 0x04, kBoth, 0},

    // Robot
    {0x02, 0x01, kBoth, 2, [](Request& r) { r.robot.body.Aim(r.in.U16()); }},
    {0x02, 0x02, kBoth, 1, SetStabilization},
    {0x02, 0x03, kBoth, 1},  // Rotation rate.
    {0x02, 0x07, kBoth, 0, GetChassisId},
    {0x02, 0x09, kBoth, 4},  // Self-level.
    {0x02, 0x11, kBoth, 13, SetDataStreaming},
    {0x02, 0x12, kBoth, 6, ConfigureCollisions},
    {0x02, 0x13, kBoth, 7, ConfigureLocator},
    {0x02, 0x16, kBoth, 0, [](Request& r) { r.out.U8(24).U8(0); }},  // Temperature.
    {0x02, 0x20, kBoth, 3, SetMainLed},
    {0x02, 0x21, kBoth, 1, [](Request& r) { r.robot.session.lightChannels[0] = r.in.U8(); }},
    {0x02, 0x30, kBoth, 5, Roll},
    {0x02, 0x31, kBoth, 3},  // Boost.
    {0x02, 0x33, kBoth, 4, SetRawMotors},
    {0x02, 0x34, kBoth, 2},  // Motion time-out.
    {0x02, 0x35, kBoth, 4, [](Request& r) { r.robot.settings.options = r.in.U32(); }},
    {0x02, 0x36, kBoth, 0, [](Request& r) { r.out.U32(r.robot.settings.options); }},
    {0x02, 0x37, kBoth, 4, [](Request& r) { r.robot.session.temporaryOptions = r.in.U32(); }},
    {0x02, 0x38, kBoth, 0, [](Request& r) { r.out.U32(r.robot.session.temporaryOptions); }},
    {0x02, 0x3A, kDwix, 0, [](Request& r) { r.out.Characters(r.robot.settings.sku); }},
};
// clang-format on

}  // namespace

std::span<const Command> FirstGenerationCommands() {
    return kCommands;
}

}  // namespace Simulation
