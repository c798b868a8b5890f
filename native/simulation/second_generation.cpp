/*
 * Carries out the commands of the second-generation models. A handler reads its arguments from
 * request.in in wire order, acts on request.robot, and leaves its answer in request.out or a
 * failure in request.code. The table ties each pair of device and command bytes to the models that
 * know it and, where there is work to do, to a handler; several pairs may share one. Some handlers
 * only start something, such as a trip, a stream or a shutdown, which Robot::Advance then carries
 * on.
 */
#include <limits>

#include "native/simulation/command.h"
#include "native/simulation/text.h"

namespace Simulation {
namespace {

// Sets of models that combine with |, so that one table row can serve several of them.
constexpr Models kV = Only(Model::Vune);
constexpr Models kJ = Only(Model::Jexo);
constexpr Models kP = Only(Model::JexoPlus);
constexpr Models kAll = kV | kJ | kP;

void GetMainAppVersion(Request& request) {
    // Any target other than the secondary processor, the catch-all 0xFF included, gets the
    // primary's version.
    const Version& version = request.robot.firmware[request.target == kSecondaryProcessor ? 1 : 0];
    request.out.U16(version.major).U16(version.minor).U16(version.revision);
}

void EnterDeepSleep(Request& request) {
    request.robot.Sleep();
    // The payload byte lengthens the wait. Robot::Advance counts it down and then switches the
    // robot off; if the link ends sooner, EndLink does so at once.
    request.robot.session.secondsUntilOff = request.in.U8() + kPowerDownSeconds;
}

void Wake(Request& request) {
    // This leaves secondsUntilOff alone, so a deep sleep that is already counting down still
    // switches the robot off.
    request.robot.asleep = false;
}

void GetChargerState(Request& request) {
    const Robot::Charge charge = request.robot.ChargeState();
    // Ok, Low and Critical all answer 1, because ChargeState gives them only when the robot is not
    // in its charger.
    request.out.U8(charge == Robot::Charge::Charged ? 3 : charge == Robot::Charge::Charging ? 2 : 1);
}

void DriveWithHeading(Request& request) {
    constexpr uint8_t kReverseFlag = 1;
    const int speed = request.in.U8();
    const float heading = request.in.U16();
    // The flags come last on the wire, so speed and heading are read into variables first. Bytes
    // 100, 0, 90, 1 become Drive(90, -100).
    request.robot.Drive(heading, request.in.U8() & kReverseFlag ? -speed : speed);
}

// Unlike a heading, the yaw of these drives is counter-clockwise.
template <bool kTimed>
void BeginTrip(Request& request) {
    constexpr float kEndless = std::numeric_limits<float>::infinity();
    const float yaw = request.in.I16();
    // Scales the signed byte so that 127 is full speed. As -128 would go slightly beyond full
    // speed backwards, the result is held at -kFullSpeed.
    const int speed = std::max(request.in.I8() * Body::kFullSpeed / INT8_MAX, -Body::kFullSpeed);
    const float extent = request.in.F32();
    // An infinite or undefined extent is refused before the robot moves. An infinite one would
    // match kEndless and leave a trip that neither limit ends.
    if (!std::isfinite(extent)) {
        request.code = ResponseCode::BadParameterValue;
        return;
    }
    Robot& robot = request.robot;
    // The sign turns the yaw into a clockwise heading, and a negative speed adds half a turn: yaw
    // 90 gives heading -90 forwards but 90 backwards.
    robot.Drive(-yaw + (speed < 0 ? 180.0f : 0.0f), speed);
    // Stored only now because Drive clears any trip. The extent is seconds for a timed trip and
    // otherwise metres, added to the odometer's present reading since that is not reset: 2 more
    // metres from 7.5 end at 9.5.
    robot.session.trip =
        kTimed ? Robot::Trip{0x4D, extent, kEndless} : Robot::Trip{0x4E, kEndless, robot.body.Odometer() + extent};
}

void GetActiveControlSystem(Request& request) {
    constexpr uint8_t kStopped = 0;
    constexpr uint8_t kDriveWithYaw = 4;
    constexpr uint8_t kVectorDrive = 15;
    const Robot& robot = request.robot;
    // A trip is looked at first, since a robot on a trip usually has a speed as well and would
    // otherwise be reported as driving with yaw.
    request.out.U8(robot.session.trip ? kVectorDrive : robot.body.Speed() != 0 ? kDriveWithYaw : kStopped);
}

void StopAndStabilize(Request& request) {
    // Dropping the trip here means that AdvanceTrip never sees it end, so no end notice follows.
    request.robot.session.trip.reset();
    request.robot.body.Stop();
    SetStabilization(request);
}

void SetStreamingMask(Request& request) {
    SensorStream& stream = request.robot.session.stream;
    stream.intervalMs = request.in.U16();
    stream.count = request.in.U8();
    // Only the first mask is set here; the second has its own command in the table and keeps its
    // value.
    stream.masks[0] = request.in.U32();
}

void GetStreamingMask(Request& request) {
    const SensorStream& stream = request.robot.session.stream;
    // Fields have the same order and widths as in SetStreamingMask, so this reply could be sent
    // back as a request.
    request.out.U16(static_cast<uint16_t>(stream.intervalMs)).U8(stream.count).U32(stream.masks[0]);
}

void SetLed(Request& request) {
    // Light 0 covers channels 0 to 2 and light 1 channels 3 to 5, the two that ShowLights reads as
    // front and back. Light 2 would start at 6 and is refused.
    const size_t first = request.in.U8() * 3;
    if (first >= 6) {
        request.code = ResponseCode::BadParameterValue;
        return;
    }
    for (size_t channel = first; channel < first + 3; ++channel) {
        request.robot.session.lightChannels[channel] = request.in.U8();
    }
}

// The small robot keeps the user's colour, which it is given on three channels of their own.
constexpr size_t kFirstUserColorChannel = 4;
// Bits 4, 5 and 6, matching the channels that SetLeds copies from.
constexpr uint64_t kUserColorMask = 0b111 << kFirstUserColorChannel;

void ShowUserColor(Request& request) {
    // Channels 1 to 3 are the ones that ShowLights reads as the small robot's main colour.
    std::ranges::copy(request.robot.settings.userColor, &request.robot.session.lightChannels[1]);
}

// One brightness follows for each set bit of the mask, from the lowest up.
template <size_t kMaskBytes>
void SetLeds(Request& request) {
    const uint64_t mask = request.in.Unsigned(kMaskBytes);
    // Checked before any channel changes, because Reader would fill missing bytes with zeros and
    // switch lights off. Mask 0x0005 needs two bytes.
    if (request.in.Remaining() < static_cast<size_t>(std::popcount(mask))) {
        request.code = ResponseCode::BadDataLength;
        return;
    }
    Robot& robot = request.robot;
    for (size_t channel = 0; channel < robot.session.lightChannels.size(); ++channel) {
        // A clear bit takes no byte and leaves its channel as it was. With mask 0x0005 and bytes
        // 10, 20, channel 0 becomes 10 and channel 2 becomes 20.
        if (mask >> channel & 1) {
            robot.session.lightChannels[channel] = request.in.U8();
        }
    }
    // One of the three bits is enough. The channels left out keep their earlier brightness in this
    // session, and all three together become the stored colour.
    if (robot.facts.model == Model::Vune && (mask & kUserColorMask)) {
        std::copy_n(&robot.session.lightChannels[kFirstUserColorChannel], 3, robot.settings.userColor.begin());
        ShowUserColor(request);
    }
}

void FillMatrix(Request& request) {
    request.robot.matrix.Fill(request.in.Color());
}

void ClearMatrix(Request& request) {
    request.robot.matrix.Fill({});
}

void SetPixel(Request& request) {
    const int column = request.in.U8();
    const int row = request.in.U8();
    // Row and column are already in variables, as the order in which a call evaluates its
    // arguments is not fixed. The wire has the column first.
    request.robot.matrix.SetPixel(row, column, request.in.Color());
}

void SetPicture(Request& request) {
    for (int pixel = 0; pixel < Matrix::kSide * Matrix::kSide; ++pixel) {
        // The first pixel ends any animation. If the payload runs out, Reader supplies zeros and
        // the remaining pixels go dark.
        request.robot.matrix.SetPixel(pixel / Matrix::kSide, pixel % Matrix::kSide, request.in.Color());
    }
}

void SaveFrame(Request& request) {
    // Indexing creates the frame or overwrites an existing one. The index and four planes of eight
    // bytes make 34 bytes.
    for (uint64_t& plane : request.robot.matrix.frames[request.in.U16()]) {
        plane = request.in.Unsigned(sizeof plane);
    }
}

void SaveAnimation(Request& request) {
    const uint8_t slot = request.in.U8();
    Matrix::Animation animation{.framesPerSecond = request.in.U8()};
    // Read only to step over it, so that the colour count comes next.
    request.in.U8();  // Whether to fade between frames.
    // Limited to the 16 palette entries; those not sent keep their default colour.
    const size_t colors = std::min<size_t>(request.in.U8(), animation.palette.size());
    for (size_t color = 0; color < colors; ++color) {
        animation.palette[color] = request.in.Color();
    }
    // Stops at whichever ends first, the announced count or the payload: a count of 300 with four
    // bytes left stores two frames. AssignFrames can add the rest.
    for (size_t left = request.in.U16(); left > 0 && request.in.Remaining() >= 2; --left) {
        animation.frames.push_back(request.in.U16());
    }
    // Replaces the whole slot. Matrix looks its animation up by id each time, so one playing from
    // this slot changes at once.
    request.robot.matrix.animations[slot] = std::move(animation);
    request.out.U8(slot);
}

void AssignFrames(Request& request) {
    std::vector<uint16_t>& frames = request.robot.matrix.animations[request.in.U8()].frames;
    // The number is where the new frames start. With 2, the first two are kept, later ones dropped
    // and the sent ones appended; if fewer exist, the gap is filled with index 0.
    frames.resize(request.in.U16());
    while (request.in.Remaining() >= 2) {
        frames.push_back(request.in.U16());
    }
}

void ListFrames(Request& request) {
    // The map is ordered, so indices go out in ascending order, with no count before them.
    for (const auto& [index, frame] : request.robot.matrix.frames) {
        request.out.U16(index);
    }
}

void DeleteAnimations(Request& request) {
    // A fresh matrix also drops the still picture, the running animation and the pause, so the
    // lights go dark and no end notice is sent.
    request.robot.matrix = {};
}

void PlayStored(Request& request) {
    const uint8_t slot = request.in.U8();
    // Without a second byte the animation loops; with one, the byte decides.
    const bool looping = request.in.Remaining() == 0 || request.in.Flag();
    // Checked before Play, so an unknown slot leaves what is showing untouched.
    if (!request.robot.matrix.animations.contains(slot)) {
        request.code = ResponseCode::BadParameterValue;
        return;
    }
    request.robot.matrix.Play({.id = slot, .looping = looping});
}

void PlayBuiltIn(Request& request) {
    // Initialisers in braces are evaluated in order, so the four id bytes are read before the loop
    // flag. No id is refused, since BuiltInPicture has rings for those it does not single out.
    request.robot.matrix.Play({.id = request.in.U32(), .builtIn = true, .looping = request.in.Flag()});
}

// clang-format off
constexpr Command kCommands[] = {
    {0x10, 0x00, kAll, 0, [](Request& r) { r.out.Characters(r.in.Rest()); }},  // Ping.

    // System information
    {0x11, 0x00, kAll, 0, GetMainAppVersion},
    {0x11, 0x01, kAll, 0, [](Request& r) { r.out.U16(1).U16(0).U16(3); }},  // Bootloader version.
    {0x11, 0x03, kAll, 0, [](Request& r) { r.out.U8(2); }},  // Board revision.
    {0x11, 0x04, kV, 0, [](Request& r) { r.out.U8(0); }},  // Write the configuration block.
    {0x11, 0x06, kV | kJ, 0, [](Request& r) { r.out.Text(r.robot.Address("")); }},
    {0x11, 0x0E, kV | kJ, 0, [](Request& r) { r.out.U32(24); }},  // Temperature.
    {0x11, 0x12, kV, 0, [](Request& r) { r.out.U8(1); }},  // Model number.
    {0x11, 0x13, kAll, 0, [](Request& r) { r.out.U16(Checksum(r.robot.name) >> 16); }},  // Statistics id.
    {0x11, 0x28, kV, 0, [](Request& r) { r.out.Text(r.robot.settings.sku); }},
    {0x11, 0x37, kJ | kP, 0, [](Request& r) { r.robot.settings.sku = r.in.Rest(); }},
    {0x11, 0x38, kJ | kP, 0, [](Request& r) { r.out.Text(r.robot.settings.sku); }},
    {0x11, 0x47, kP, 0, [](Request& r) { r.out.U32(0x1234).U32(Checksum(r.robot.name)); }},  // Unique id.

    // System mode
    {0x12, 0x29, kV, 1, [](Request& r) { r.robot.settings.deskToy = r.in.Flag(); }},
    {0x12, 0x2A, kV, 0, [](Request& r) { r.out.U8(r.robot.settings.deskToy); }},

    // Power
    {0x13, 0x00, kAll, 1, EnterDeepSleep},
    {0x13, 0x01, kAll, 0, [](Request& r) { r.robot.Sleep(); }},
    {0x13, 0x03, kV | kJ, 0, [](Request& r) { r.out.U16(r.robot.Centivolts()); }},
    {0x13, 0x04, kV, 0, [](Request& r) { r.out.U8(r.robot.BatteryStateCode()); }},
    {0x13, 0x05, kV, 1, EnableBatteryNotices},
    {0x13, 0x0C, kP, 0},  // Refresh the battery reading.
    {0x13, 0x0D, kAll, 0, Wake},
    {0x13, 0x0E, kV, 0, Wake},
    {0x13, 0x10, kV | kP, 0, [](Request& r) { r.out.U8(r.robot.battery); }},
    {0x13, 0x14, kV | kJ, 5},  // Calibrate the battery.
    {0x13, 0x17, kAll, 0, [](Request& r) { r.out.U8(r.robot.VoltageStateCode()); }},
    {0x13, 0x1B, kJ | kP, 1, EnableBatteryNotices},
    {0x13, 0x1D, kV, 1, [](Request& r) { r.robot.settings.doubleTapWake = r.in.Flag(); }},
    {0x13, 0x1E, kV, 0, [](Request& r) { r.out.U8(r.robot.settings.doubleTapWake); }},
    {0x13, 0x1F, kJ | kP, 0, GetChargerState},
    {0x13, 0x20, kJ | kP, 1},  // Enable charger notices.
    {0x13, 0x22, kP, 0, [](Request& r) { r.out.U32(r.robot.Centivolts() * 10); }},  // The converter's millivolts.
    {0x13, 0x23, kP, 8},  // Set the calibration.
    {0x13, 0x24, kP, 0, [](Request& r) { r.out.U8(1).F32(0.001f).F32(0); }},  // Get the calibration.
    {0x13, 0x25, kP, 1, [](Request& r) { r.out.F32(r.robot.Centivolts() / 100.0f); }},
    {0x13, 0x26, kP, 0, [](Request& r) { r.out.F32(3.57f).F32(3.63f).F32(0.02f); }},  // Voltage thresholds.

    // Display
    {0x15, 0x02, kP, 3, FillMatrix},
    {0x15, 0x07, kP, 0, ClearMatrix},
    {0x15, 0x10, kP, 5, PlayBuiltIn},
    {0x15, 0x11, kP, 0, [](Request& r) { r.out.U8(!r.robot.matrix.NowPlaying()); }},
    {0x15, 0x12, kP, 1, [](Request& r) { r.robot.session.animationNotices = r.in.Flag(); }},

    // Drive
    {0x16, 0x01, kAll, 4, SetRawMotors},
    {0x16, 0x06, kAll, 0, [](Request& r) { r.robot.body.Aim(0); }},
    {0x16, 0x07, kAll, 4, DriveWithHeading},
    {0x16, 0x0C, kV | kJ, 1, SetStabilization},
    {0x16, 0x44, kP, 0, GetActiveControlSystem},
    {0x16, 0x49, kP, 7, BeginTrip<false>},
    {0x16, 0x4C, kP, 7, BeginTrip<true>},
    {0x16, 0x51, kP, 1, StopAndStabilize},

    // Sensors
    {0x18, 0x00, kAll, 7, SetStreamingMask},
    {0x18, 0x01, kAll, 0, GetStreamingMask},
    {0x18, 0x0C, kAll, 4, [](Request& r) { r.robot.session.stream.masks[1] = r.in.U32(); }},
    {0x18, 0x0D, kAll, 0, [](Request& r) { r.out.U32(r.robot.session.stream.masks[1]); }},
    {0x18, 0x0F, kAll, 1},  // Enable gyro-limit notices.
    {0x18, 0x11, kV | kJ, 6, ConfigureCollisions},
    {0x18, 0x13, kAll, 0, [](Request& r) { r.robot.body.SetLocator({}); }},
    {0x18, 0x14, kV, 1, [](Request& r) { r.robot.session.collisionNotices = r.in.Flag(); }},
    {0x18, 0x17, kV | kJ, 1},  // Locator flags.
    {0x18, 0x22, kJ | kP, 0, [](Request& r) { r.out.U32(0); }},  // Infrared readings.
    {0x18, 0x25, kJ, 0},  // Calibrate to north.
    {0x18, 0x27, kJ | kP, 2},  // Infrared: broadcast,
    {0x18, 0x28, kJ | kP, 2},  // follow,
    {0x18, 0x29, kJ | kP, 0},  // stop broadcasting,
    {0x18, 0x2A, kJ, 5},  // send,
    {0x18, 0x2B, kJ, 5},  // listen.
    {0x18, 0x30, kJ | kP, 0, [](Request& r) { r.out.F32(SensorStream::kAmbientLux); }},
    {0x18, 0x32, kJ | kP, 0},  // Infrared: stop following,
    {0x18, 0x33, kJ | kP, 2},  // evade,
    {0x18, 0x34, kJ | kP, 0},  // stop evading.

    // Connection
    {0x19, 0x03, kAll, 0, SetBluetoothName},
    {0x19, 0x04, kAll, 0, [](Request& r) { r.out.Text(r.robot.settings.bluetoothName); }},
    {0x19, 0x1D, kP, 0, [](Request& r) { r.robot.session.secondsUntilDrop = kPowerDownSeconds; }},

    // Lights
    {0x1A, 0x04, kJ, 4, SetLed},
    {0x1A, 0x0E, kV | kP, 2, SetLeds<2>},
    {0x1A, 0x19, kV, 0, ShowUserColor},
    {0x1A, 0x1A, kP, 4, SetLeds<4>},
    {0x1A, 0x1B, kP, 8, SetLeds<8>},
    {0x1A, 0x1C, kJ | kP, 1, SetLeds<1>},

    // Matrix
    {0x1A, 0x2D, kJ | kP, 5, SetPixel},
    {0x1A, 0x2E, kJ | kP, 0, SetPicture},
    {0x1A, 0x2F, kJ | kP, 3, FillMatrix},
    {0x1A, 0x30, kJ | kP, 34, SaveFrame},
    {0x1A, 0x31, kJ | kP, 6, SaveAnimation},
    {0x1A, 0x32, kJ | kP, 1, PlayStored},
    {0x1A, 0x33, kJ | kP, 2},  // Show one frame.
    {0x1A, 0x34, kJ | kP, 0, ListFrames},
    {0x1A, 0x35, kJ | kP, 0, DeleteAnimations},
    {0x1A, 0x36, kJ | kP, 0, [](Request& r) { r.robot.matrix.paused = true; }},
    {0x1A, 0x37, kJ | kP, 0, [](Request& r) { r.robot.matrix.paused = false; }},
    {0x1A, 0x38, kJ | kP, 0, ClearMatrix},
    {0x1A, 0x39, kJ | kP, 2},  // Override speed and fading.
    {0x1A, 0x3A, kJ | kP, 1},  // Rotate.
    {0x1A, 0x3B, kJ | kP, 5},  // Scroll a text.
    {0x1A, 0x3D, kJ | kP, 7},  // Draw a line.
    {0x1A, 0x3E, kJ | kP, 7},  // Fill a rectangle.
    {0x1A, 0x40, kJ | kP, 3, AssignFrames},
    {0x1A, 0x41, kJ | kP, 6, SaveAnimation},
    {0x1A, 0x42, kJ | kP, 4},  // Show a character.
    {0x1A, 0x43, kJ | kP, 2, PlayStored},

    {0x1D, 0x0D, kV | kJ, 0, [](Request& r) { r.out.U32(0); }},  // Pending updates.
    {0x1F, 0x27, kV, 0, GetChassisId},
};
// clang-format on

}  // namespace

std::span<const Command> SecondGenerationCommands() {
    // The table has static storage, so the returned view stays valid for the whole run.
    return kCommands;
}

}  // namespace Simulation
