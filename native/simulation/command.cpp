/*
 * Finds the table row for a command, checks that the robot accepts it and runs its handler.
 * Execute picks the table by generation, and then checks device, command, model and target before
 * the payload length, so the first mismatch decides the reply. Handlers read from the request,
 * change the robot and write their answer into the same request. The handlers below are shared by
 * both generations.
 */
#include "native/simulation/command.h"

#include <algorithm>

#include "native/simulation/text.h"

namespace Simulation {
namespace {

// The two-processor robot drives, senses and runs its matrix on the second, and answers a ping or a version on either.
bool IsJexoTarget(const Command& command, uint8_t target) {
    constexpr uint8_t kFirstMatrixCid = 0x2D;
    if (command.did == 0x10 || (command.did == 0x11 && command.cid <= 0x01)) {
        return target == kPrimaryProcessor || target == kSecondaryProcessor;
    }
    const bool secondary =
        command.did == 0x16 || command.did == 0x18 || (command.did == 0x1A && command.cid >= kFirstMatrixCid);
    return target == (secondary ? kSecondaryProcessor : kPrimaryProcessor);
}

bool IsRightTarget(Model model, const Command& command, uint8_t target) {
    if (model == Model::Jexo) {
        return IsJexoTarget(command, target);
    }
    return target == (model == Model::JexoPlus ? kPrimaryProcessor : kAnyProcessor);
}

// Reads both bytes whatever the mode is, so the second motor's pair starts in the right place. Any
// mode other than forward or reverse gives 0.
int MotorPower(Reader& in) {
    constexpr uint8_t kForward = 1;
    constexpr uint8_t kReverse = 2;
    const uint8_t mode = in.U8();
    const int power = in.U8();
    return mode == kForward ? power : mode == kReverse ? -power : 0;
}

}  // namespace

ResponseCode Execute(uint8_t did, uint8_t cid, Request& request) {
    const ModelFacts& facts = request.robot.facts;
    const auto table = facts.firstGeneration ? FirstGenerationCommands() : SecondGenerationCommands();
    // The binary search depends on the table being sorted by device.
    const auto device = std::ranges::equal_range(table, did, {}, &Command::did);
    if (device.empty()) {
        return ResponseCode::BadDeviceId;
    }
    const auto command = std::ranges::find(device, cid, &Command::cid);
    // A command of another model or for the wrong processor is answered like an unknown one.
    if (command == device.end() || !(command->models & Only(facts.model)) ||
        !IsRightTarget(facts.model, *command, request.target)) {
        return ResponseCode::BadCommandId;
    }
    // Handlers read their fixed fields without checking the length again, so each row must ask for
    // enough bytes. Longer payloads pass.
    if (request.in.Remaining() < command->shortestPayload) {
        return ResponseCode::BadDataLength;
    }
    if (command->run) {
        command->run(request);
    }
    return request.code;
}

void SetRawMotors(Request& request) {
    const int left = MotorPower(request.in);
    const int right = MotorPower(request.in);
    // A sleeping robot still acknowledges the command, but keeps its trip and its motors as they
    // were.
    if (!request.robot.asleep) {
        request.robot.session.trip.reset();
        request.robot.body.RunMotors(left, right);
    }
}

void SetStabilization(Request& request) {
    request.robot.session.stabilization = request.in.Flag();
}

void ConfigureCollisions(Request& request) {
    request.robot.session.collisionsDetected = request.in.Flag();
}

void EnableBatteryNotices(Request& request) {
    request.robot.session.batteryNotices = request.in.Flag();
}

void SetBluetoothName(Request& request) {
    request.robot.settings.bluetoothName = request.in.Rest();
}

void GetChassisId(Request& request) {
    request.out.U16(Checksum(request.robot.name));
}

}  // namespace Simulation
