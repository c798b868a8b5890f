#pragma once

#include <cstdint>
#include <span>

#include "native/simulation/robot.h"

namespace Simulation {

// A command as a robot works on it. A reply left empty is an acknowledgement.
struct Request {
    Robot& robot;
    Reader in;
    uint8_t target;
    Writer out;
    ResponseCode code = ResponseCode::Success;
};

// A set of models, a bit for each.
using Models = uint8_t;

constexpr Models Only(Model model) {
    return static_cast<Models>(1 << static_cast<int>(model));
}

// A row of a generation's table of commands.
struct Command {
    uint8_t did;
    uint8_t cid;
    Models models;
    size_t shortestPayload;
    void (*run)(Request&) = nullptr;  // None for one that is only acknowledged.
};

// Both are sorted by device and command id.
std::span<const Command> FirstGenerationCommands();
std::span<const Command> SecondGenerationCommands();

ResponseCode Execute(uint8_t did, uint8_t cid, Request& request);

// What both generations do alike.
constexpr float kPowerDownSeconds = 0.3f;
void SetRawMotors(Request& request);
void SetStabilization(Request& request);
void ConfigureCollisions(Request& request);
void EnableBatteryNotices(Request& request);
void SetBluetoothName(Request& request);
void GetChassisId(Request& request);

}  // namespace Simulation
