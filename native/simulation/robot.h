#pragma once

#include <array>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "native/simulation/body.h"
#include "native/simulation/fault.h"
#include "native/simulation/matrix.h"
#include "native/simulation/model.h"
#include "native/simulation/payload.h"
#include "native/simulation/sensor_stream.h"

namespace Simulation {

constexpr uint8_t kPrimaryProcessor = 0x11;
constexpr uint8_t kSecondaryProcessor = 0x12;
constexpr uint8_t kAnyProcessor = 0xFF;

enum class ResponseCode : uint8_t {
    Success = 0,
    BadDeviceId = 1,
    BadCommandId = 2,
    BadDataLength = 5,
    CommandFailed = 6,
    BadParameterValue = 7
};

// A reply, a failure or a notice on its way from a robot.
struct Packet {
    uint8_t did = 0;
    uint8_t cid = 0;
    uint8_t source = kAnyProcessor;
    ResponseCode code = ResponseCode::Success;
    Bytes data;
};

// One simulated robot. Its commands, in first_generation.cpp and second_generation.cpp, work on its members directly.
class Robot {
public:
    enum class Charge { Charged, Charging, Ok, Low, Critical };

    // A drive that ends by itself, and says so.
    struct Trip {
        uint8_t endNoticeCid = 0;
        float secondsLeft = 0;
        float endOdometerMetres = 0;
    };

    // What it forgets when its link ends.
    struct Session {
        std::array<uint8_t, 18> lightChannels{};
        SensorStream stream;
        std::optional<Trip> trip;
        std::optional<float> secondsUntilOff;
        std::optional<float> secondsUntilDrop;
        uint32_t temporaryOptions = 0;
        bool stabilization = true;
        bool collisionsDetected = false;
        bool collisionNotices = false;
        bool batteryNotices = false;
        bool animationNotices = false;
    };

    // What it keeps through anything.
    struct Settings {
        std::string bluetoothName;
        std::string sku = "ZVK";
        std::array<uint8_t, 3> userColor{255, 255, 255};
        uint32_t options = 0;
        bool deskToy = false;
        bool doubleTapWake = false;
    };

    Robot(const RobotSetup& setup, glm::vec2 position);

    const std::string name;
    const ModelFacts& facts;
    const int signal;

    bool on;
    bool asleep = false;
    LinkState link = LinkState::Disconnected;
    int battery = 100;
    Firmware firmware;
    std::set<Fault> faults;
    Settings settings;
    Session session;
    Body body;
    Matrix matrix;
    // What it has said since the radio last looked.
    std::vector<Packet> sent;

    void Receive(uint8_t did, uint8_t cid, std::span<const uint8_t> payload, uint8_t target);
    void Advance(float seconds);

    void BeginLink();
    void EndLink();
    bool WantsToDropLink() const;
    void Sleep();
    void Switch(bool switchedOn);
    void Drive(float heading, int speed);
    void SetFirmware(std::string_view versions);
    void SetFault(std::string_view faultName);
    void SetBattery(int percent);

    bool Has(Fault fault) const { return faults.contains(fault); }
    // The two-processor model has a version for each.
    bool HasSecondProcessor() const { return facts.model == Model::Jexo; }
    bool IsFirmwareBehind() const;
    Charge ChargeState() const;
    // The charge state as this model's replies and notices number it.
    uint8_t BatteryStateCode() const;
    uint8_t VoltageStateCode() const;
    uint16_t Centivolts() const;
    // Six bytes in hexadecimal, with the separator between them.
    std::string Address(std::string_view separator) const;
    RobotSnapshot Snapshot() const;

private:
    void Notify(uint8_t did, uint8_t cid, Bytes data);
    // What the fault does to each reply and notice.
    void Garble(Bytes& bytes);
    void AdvanceTrip(float seconds);
    void NoticeAnimationEnd(const Matrix::Playing& ended);
    void NoticeCollision(float metresPerSecond);
    void NoticeBattery();
    void ShowLights(RobotSnapshot& snapshot) const;

    std::map<uint16_t, int> _commandCounts;
    int _collisions = 0;
    float _linkedSeconds = 0;
    Charge _lastCharge = Charge::Ok;
    std::minstd_rand _garbler;
};

}  // namespace Simulation
