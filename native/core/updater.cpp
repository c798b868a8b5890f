/*
 * Simulates one firmware update at a time. A create message opens an order under a new id, which
 * the messages that follow must carry, except messagepump. Start begins a transfer that Tick
 * drives by the clock, and Finish closes it with an outcome that reaches the app through the
 * outbox.
 */
#include "native/core/updater.h"

#include <fmt/format.h>

#include "native/simulation/firmware_image.h"

namespace CoreLibrary {

using namespace Simulation;

namespace {

constexpr Milliseconds kTransferTime{5000};
constexpr Milliseconds kProgressInterval{50};

}  // namespace

void Updater::Stop() {
    // The id is kept, so an order made after a restart gets a new one.
    _started = false;
    EndTransfer();
    _order.reset();
    _outbox.Clear();
}

bool Updater::Handle(const ControlString& message) {
    if (!_started) {
        return false;
    }
    if (message.name == "create" && !_order) {
        ++_id;
        _order = message;
        _finished = false;
        Report("created");
        return true;
    }
    if (message.name == "messagepump") {
        // The simulated transfer runs on the clock.
        return true;
    }
    // Refuses messages for an earlier order, and a second create while one is open.
    if (!_order || message.Value("id") != std::to_string(_id)) {
        return false;
    }
    // Once an outcome is reported, the order cannot start again and needs destroy and a new
    // create. After stop, which reports nothing, it can start from the beginning.
    if (message.name == "start" && !_transfer && !_finished) {
        BeginTransfer();
    } else if (message.name == "cancel" && !_finished) {
        Finish("cancelled");
    } else if (message.name == "stop") {
        EndTransfer();
    } else if (message.name == "destroy") {
        EndTransfer();
        _order.reset();
        Report("destroyed");
    } else {
        // It never waits, so there is nothing to interrupt.
        return message.name == "interrupt";
    }
    return true;
}

void Updater::Tick() {
    if (!_transfer) {
        return;
    }
    Robot& robot = _transfer->robot;
    const Milliseconds elapsed = _world.Now() - _transfer->started;
    // The fault strikes after half the time, past 2500 ms.
    if (!robot.on || !_world.IsBluetoothOn() || (robot.Has(Fault::UpdateFails) && elapsed > kTransferTime / 2)) {
        Finish("failed");
        return;
    }
    // At 1250 ms of 5000, order 1 reports f:progress(id=1;value=0.25;).
    if (elapsed % kProgressInterval == Milliseconds::zero()) {
        Report("progress", fmt::format("value={:.2f};", std::chrono::duration<double>(elapsed) / kTransferTime));
    }
    if (elapsed >= kTransferTime) {
        // The robot's firmware changes only here, so a transfer that ends earlier leaves the old
        // one. This must precede Finish, which discards the transfer.
        robot.firmware = _transfer->firmware;
        robot.faults.erase(Fault::Corrupt);
        // The robot ends up corrupt although the outcome reported is still succeeded.
        if (robot.Has(Fault::UpdateCorrupts)) {
            robot.faults.insert(Fault::Corrupt);
        }
        Finish("succeeded");
    }
}

std::function<void()> Updater::TakeDueCall() {
    while (auto text = _outbox.TakeDue()) {
        if (onSistr) {
            return [call = onSistr, text = std::move(*text)] { call(text.c_str()); };
        }
    }
    return nullptr;
}

void Updater::BeginTransfer() {
    Robot* robot = _world.Find(_order->Value("name"));
    // A robot that is connecting, linked or held as corrupt is refused, as is one of another type.
    const bool free = robot && robot->link == LinkState::Disconnected && robot->facts.type == _order->Value("type");
    const auto firmware = free ? ReadImages(robot->facts) : std::nullopt;
    if (!firmware) {
        Finish("failed");
        return;
    }
    // While this is set, Link will not connect to the robot and scans pass it over.
    robot->link = LinkState::Updating;
    _transfer.emplace(Transfer{*robot, *firmware, _world.Now()});
}

void Updater::EndTransfer() {
    if (_transfer) {
        _transfer->robot.EndLink();
        _transfer.reset();
    }
}

// Every image of the model must be there, whole and its own, and those of one processor must be of one version.
std::optional<Firmware> Updater::ReadImages(const ModelFacts& model) const {
    // One slot for each processor. The first image fills it and later ones must match: 1.0
    // followed by 1.1 for the same processor rejects the whole set.
    std::array<std::optional<Version>, 2> versions;
    for (const FirmwareTarget& target : FirmwareTargets()) {
        if (target.model != model.model) {
            continue;
        }
        const auto image = FirmwareImage::Read(_order->Value(target.pathKey));
        std::optional<Version>& version = versions[target.processor];
        if (!image || image->type != model.type || image->target != target.name ||
            (version && version != image->version)) {
            return std::nullopt;
        }
        version = image->version;
    }
    // A processor without an image gets a default Version.
    return Firmware{versions[0].value_or(Version()), versions[1].value_or(Version())};
}

void Updater::Report(std::string_view name, std::string_view morePairs) {
    _outbox.Post(fmt::format("f:{}(id={};{})", name, _id, morePairs));
}

void Updater::Finish(std::string_view outcome) {
    // Does nothing without a transfer, so a failed start or an early cancel can also end here.
    EndTransfer();
    _finished = true;
    Report(outcome);
}

}  // namespace CoreLibrary
