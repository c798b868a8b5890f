#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// The simulated robots behind the link and microphone libraries, as the bench, the script player and tests handle them.
// Any thread may call in. An unknown robot, fault or field, or a malformed value, throws std::invalid_argument with a
// message fit to show.
namespace Simulation {

// The floor is square, walled and centred on the origin, with y up. The robots are larger than life, to be seen.
constexpr float kFloorSideMetres = 4;
constexpr float kRobotRadiusMetres = 0.24f;
// About as many as cover the floor, side by side.
constexpr size_t kMostRobots = 64;

enum class Model { Vune, Jexo, JexoPlus, DwixPlus, Classic };

enum class LinkState { Disconnected, Connecting, Connected, Corrupt, Updating };

// The phone's Bluetooth. With None the phone has none, and the link library says so.
enum class Bluetooth { On, Off, None };

// Of "on", "off" and "none".
Bluetooth BluetoothNamed(std::string_view name);

struct RobotSetup {
    std::string name;      // Its prefix gives the model: ZV-, ZJ-, JX-, DX- or ZORVIK-.
    int signal = -55;      // dBm
    std::string firmware;  // "1.2.3", or "1.2.3,4.5.6" for two processors; empty for the current release.
    int battery = 100;     // Percent; low from 20 down, critical from 5.
    bool on = true;
    std::vector<std::string> faults;
};

struct Rgb {
    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;

    bool operator==(const Rgb&) const = default;
};

// The 8 x 8 matrix or display, row by row from the top left.
using Picture = std::array<Rgb, 64>;

struct RobotSnapshot {
    std::string name;
    Model model = Model::Vune;
    bool on = true;
    bool asleep = false;
    LinkState link = LinkState::Disconnected;
    std::string firmware;
    bool firmwareIsBehind = false;  // Older than its model's release on a processor that it has.
    int battery = 0;
    std::vector<std::string> faults;

    float x = 0;  // Metres.
    float y = 0;
    float facing = 0;    // Degrees clockwise from the floor's up.
    float heading = 0;   // Degrees clockwise from where it was last aimed.
    int speed = 0;       // As commanded, to 255; negative in reverse.
    float velocity = 0;  // Metres a second.
    float pitch = 0;     // Degrees, as Tilt takes them.
    float roll = 0;
    bool shaking = false;
    bool stabilization = true;
    int collisions = 0;

    Rgb light;
    uint8_t aimLight = 0;
    std::optional<Picture> picture;  // The matrix models have one.
    int animation = -1;              // The stored or built-in animation that is playing.
    int storedAnimations = 0;
    bool deskToy = false;

    std::vector<std::string> streams;  // The sensor groups being streamed.
    std::map<uint16_t, int> commands;  // How many were received, by device id * 256 + command id.
};

// One robot of each model, awake, charged and current: ZV-01AB, ZJ-4F2A, JX-9C3D, DX-77C0 and ZORVIK-RGB.
std::vector<RobotSetup> DefaultRobots();

// A robot of a list that Reset refuses, by its place in the list.
class RobotSetupError : public std::invalid_argument {
public:
    RobotSetupError(size_t index, const std::string& message) : invalid_argument(message), index(index) {}

    size_t index;
};

// Throws the RobotSetupError that Reset would for the first robot that it refuses, in a time that grows with the list.
void Check(const std::vector<RobotSetup>& robots);

// Puts these robots on the floor in place of the others, sets the phone's Bluetooth and silences the voice.
// Connections, scans and updates end unreported. The simulation begins with the default robots and Bluetooth on.
void Reset(const std::vector<RobotSetup>& robots = DefaultRobots(), Bluetooth bluetooth = Bluetooth::On);

// Lets time pass. The link library's callbacks come inside this call.
void Step(double seconds);

// In place of Step: time passes by itself, and callbacks come from a thread of the library. StopClock waits for that
// thread, so it must not be called from anything that a callback may be waiting for.
void StartClock();
void StopClock();

void SetBluetooth(Bluetooth state);

// Holds the robot at a tilt, in degrees, which it reaches in about 0.15 s. Positive pitch is nose up, which games take
// as up; positive roll is to the right.
void Tilt(std::string_view robot, float pitch, float roll);
// Keeps turning it until told 0. Positive is counter-clockwise seen from above.
void Twist(std::string_view robot, float degreesPerSecond);
// One sharp shake: 4 g for 0.2 s.
void Shake(std::string_view robot);
void Switch(std::string_view robot, bool on);
void SetBattery(std::string_view robot, int percent);
// Takes what RobotSetup::firmware does, or "old" for a version that needs updating.
void SetFirmware(std::string_view robot, std::string_view version);
// Adds one of FaultNames(); "none" clears them all.
void SetFault(std::string_view robot, std::string_view fault);
std::vector<std::string> FaultNames();

// Has the microphone hear a voice, not the room. The loudness is relative to full scale: -37 dB is faint, -6 dB a
// shout.
void SetVoice(float decibels, float hertz);
void ClearVoice();

std::vector<RobotSnapshot> Snapshots();
RobotSnapshot Snapshot(std::string_view robot);
// Brings a copy of Snapshots() up to date, and gives the places of the robots that it changed: after a reset all of
// them, and otherwise only those that may have changed since the last call, so that robots standing still cost a frame
// nothing. For one caller.
std::vector<size_t> Refresh(std::vector<RobotSnapshot>& snapshots);

// One of FieldNames() as text: a number, "on" or "off", a word, or a list joined with commas. Besides these,
// "commands:16/07" counts one command by its device and command ids in hexadecimal, and "pixel:ROW/COLUMN" is a colour.
std::string Field(const RobotSnapshot& robot, std::string_view field);
std::vector<std::string> FieldNames();

}  // namespace Simulation
