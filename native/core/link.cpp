/*
 * Runs a small state machine for each object that the app has created. Handle takes control
 * strings and starts scans or moves an object to Connecting or Disconnecting with a due time, and
 * Tick completes the move once the clock gets there. Scan results, state changes and robot packets
 * all pass through the one outbox, so the app hears of them in the order they happened.
 * TakeDueCall then turns them into calls on the registered callbacks. Control strings are refused
 * until Start has run.
 */
#include "native/core/link.h"

#include <fmt/format.h>

namespace CoreLibrary {

using namespace Simulation;

namespace {

constexpr Milliseconds kConnectTime{600};
constexpr Milliseconds kDisconnectTime{50};

// As the library names the phone's Bluetooth states, in the order of Simulation::Bluetooth.
constexpr std::string_view kBluetoothStates[] = {"on", "off", "notsupported"};

const std::map<std::string_view, DiscoveryField> kDiscoveryQueries = {
    {"getnameds", DiscoveryField::Name},
    {"getidds", DiscoveryField::Identifier},
    {"getrssids", DiscoveryField::Signal},
};

}  // namespace

Link::Link(World& world) : _world(world), _outbox(world), _scanner(world, false), _classicScanner(world, true) {}

void Link::Stop() {
    // Handles and registered callbacks survive, so they can be used again after another Start.
    _started = false;
    EndEverything();
}

ZCB_Handle Link::Create(Kind kind) {
    // The increment comes first, so the first handle is 1 and 0 stays free for the library.
    _objects[++_lastHandle] = {kind};
    return _lastHandle;
}

bool Link::Destroy(ZCB_Handle handle) {
    const auto found = _objects.find(handle);
    if (found == _objects.end()) {
        return false;
    }
    // Only the object that last started the classic scan ends it; destroying another leaves it
    // running.
    if (handle == _classicScanHandle) {
        _classicScanner.Stop();
    }
    // Must come before the erase, which would lose the pointer needed to end the robot's link. No
    // state change is posted.
    Release(found->second);
    _objects.erase(found);
    return true;
}

bool Link::Handle(ZCB_Handle handle, const ControlString& message, std::string& answer) {
    if (!_started) {
        return false;
    }
    if (handle == 0) {
        return HandleForLibrary(message, answer);
    }
    const auto found = _objects.find(handle);
    if (found == _objects.end()) {
        return false;
    }
    if (found->second.kind == Kind::ClassicDiscovery && message.name == "btscanstart") {
        // A later start from another classic discovery object takes the scan over, and results
        // then carry its handle.
        _classicScanHandle = handle;
        _classicScanner.Start(message.Value("timeout"));
        return true;
    }
    return found->second.kind == Kind::Robot && HandleForRobot(handle, found->second, message);
}

bool Link::HandleForLibrary(const ControlString& message, std::string& answer) {
    if (const auto query = kDiscoveryQueries.find(message.name); query != kDiscoveryQueries.end()) {
        // These queries are answered at once, not through the outbox. For getrssids, a ds of
        // A/B/-40 gives -40; one without exactly three fields gives an empty answer and a refusal.
        const auto field = FieldOfDiscoveryString(message.Value("ds"), query->second);
        answer = field.value_or("");
        return field.has_value();
    }
    if (message.name == "lookfortoys") {
        _scanner.Start(message.Value("timeout"));
    } else if (message.name == "stoplookfortoys") {
        _scanner.Stop();
    } else if (message.name == "btscanstop") {
        _classicScanner.Stop();
    } else if (message.name == "settoyfilter") {
        _scanner.SetFilter(message);
    } else if (message.name == "getbthstate") {
        _outbox.Post(
            {0, fmt::format("b:getbthstate(state={};)", kBluetoothStates[static_cast<int>(_world.bluetooth)])});
    } else if (message.name == "getpairedclassic") {
        ReportPairedRobots();
    } else {
        // The library writes no log, and forwards every notice as it is.
        return message.name == "setlogs" || message.name == "forwardasyncs";
    }
    return true;
}

bool Link::HandleForRobot(ZCB_Handle handle, Object& object, const ControlString& message) {
    // An object that still holds a robot is refused, as the name also fails the next check. It has
    // to disconnect first.
    if (message.name == "connecttoyds" && !object.robot) {
        BeginConnecting(handle, object, message.Value("ds"));
        return true;
    }
    if (message.name != "disconnecttoy" && message.name != "sleepanddisconnect") {
        return false;
    }
    // Connected guarantees a robot, so the pointer needs no check.
    if (message.name == "sleepanddisconnect" && object.state == State::Connected) {
        object.robot->Sleep();
    }
    // A repeated request is accepted but neither extends the wait nor posts again. An object that
    // is already disconnected still goes through both states.
    if (object.state != State::Disconnecting) {
        object.due = _world.Now() + kDisconnectTime;
        Enter(handle, object, State::Disconnecting);
    }
    return true;
}

bool Link::Send(ZCB_Handle handle, uint8_t did, uint8_t cid, std::span<const uint8_t> payload, uint8_t target) {
    const auto found = _objects.find(handle);
    if (found == _objects.end() || found->second.state != State::Connected) {
        return false;
    }
    found->second.robot->Receive(did, cid, payload, target);
    // Forwarding here stamps the answers with the present time instead of leaving them for the
    // next tick.
    Forward(handle, *found->second.robot);
    return true;
}

void Link::Tick() {
    for (const std::string& found : _scanner.Tick()) {
        _outbox.Post({0, fmt::format("b:toyfound(ds={};)", found)});
    }
    for (const std::string& found : _classicScanner.Tick()) {
        _outbox.Post({_classicScanHandle, fmt::format("b:btscanfound(ds={};)", found)});
    }
    for (auto& [handle, object] : _objects) {
        Advance(handle, object);
    }
}

// Hands back one call for the caller to run. Callback and message are captured by value, so the
// call stays whole if the slot or the queue changes before it runs. Due messages without a
// callback are dropped, not kept for a later registration.
std::function<void()> Link::TakeDueCall() {
    while (auto message = _outbox.TakeDue()) {
        const ZCB_Handle handle = message->handle;
        if (auto* text = std::get_if<std::string>(&message->content)) {
            if (onSistr) {
                return [call = onSistr, handle, text = std::move(*text)] { call(handle, text.c_str()); };
            }
            continue;
        }
        Packet& packet = std::get<Packet>(message->content);
        if (packet.code == ResponseCode::Success && onResponse) {
            return [call = onResponse, handle, reply = std::move(packet)] {
                const auto length = static_cast<uint32_t>(reply.data.size());
                call(handle, reply.did, reply.cid, reply.data.data(), length, reply.source);
            };
        }
        // A failure without onFailure is dropped; it is not offered to onResponse.
        if (packet.code != ResponseCode::Success && onFailure) {
            return [call = onFailure, handle, packet] {
                call(handle, packet.did, packet.cid, static_cast<uint8_t>(packet.code), packet.source);
            };
        }
    }
    return nullptr;
}

void Link::ReportPairedRobots() {
    std::vector<std::string> names;
    // Every classic robot in the world counts as paired, even one that is switched off.
    for (const Robot& robot : _world.robots) {
        if (robot.facts.model == Model::Classic) {
            names.push_back(robot.name);
        }
    }
    const std::string pair = names.empty() ? "" : fmt::format("commaseparatednames={};", fmt::join(names, ","));
    _outbox.Post({0, fmt::format("b:getpairedclassic({})", pair)});
}

void Link::BeginConnecting(ZCB_Handle handle, Object& object, std::string_view discoveryString) {
    Robot* robot = _world.Find(FieldOfDiscoveryString(discoveryString, DiscoveryField::Name).value_or(""));
    // If the robot is missing, linked or updating, the object keeps no robot but still enters
    // Connecting. The app learns of it 600 ms later as FailedConnect.
    if (robot && robot->link != LinkState::Connected && robot->link != LinkState::Updating) {
        // An earlier attempt that hangs, or that found it corrupt, gives way without a word.
        for (auto& [otherHandle, other] : _objects) {
            if (other.robot == robot) {
                // Has to precede the change to Connecting below, because it calls EndLink on the
                // same robot. Setting the other object to Disconnected keeps Advance from
                // finishing its old attempt.
                Release(other);
                other.state = State::Disconnected;
            }
        }
        object.robot = robot;
        robot->link = LinkState::Connecting;
    }
    object.due = _world.Now() + kConnectTime;
    Enter(handle, object, State::Connecting);
}

void Link::FinishConnecting(ZCB_Handle handle, Object& object) {
    Robot* robot = object.robot;
    // The null check comes first because the later branches use the robot. A robot that cannot be
    // reached fails this way whatever other faults it has.
    if (!robot || !robot->on || !_world.IsBluetoothOn() || robot->Has(Fault::ConnectFails)) {
        Enter(handle, object, State::FailedConnect);
    } else if (robot->Has(Fault::NoAnswer)) {
        // The time never comes, so the object stays in Connecting until it is disconnected,
        // destroyed or stopped, or another object connects to the robot.
        object.due = Milliseconds::max();
    } else if (robot->Has(Fault::InCharger)) {
        Enter(handle, object, State::FailedInCharger);
    } else if (robot->Has(Fault::Corrupt)) {
        // The object keeps its robot here, but as the link is not Connected, another object may
        // still take the robot over.
        robot->link = LinkState::Corrupt;
        Enter(handle, object, State::Corrupt);
    } else {
        robot->BeginLink();
        Enter(handle, object, State::Connected);
    }
}

void Link::Advance(ZCB_Handle handle, Object& object) {
    const bool due = _world.Now() >= object.due;
    if (object.state == State::Connecting && due) {
        FinishConnecting(handle, object);
    } else if (object.state == State::Disconnecting && due) {
        Enter(handle, object, State::Disconnected);
    } else if (object.state == State::Connected || object.state == State::Corrupt) {
        // Forwarded before the link is checked, so the robot's last packets reach the app ahead of
        // Disconnected. Afterwards Enter has cleared the pointer.
        Forward(handle, *object.robot);
        if (!_world.IsBluetoothOn() || object.robot->WantsToDropLink()) {
            Enter(handle, object, State::Disconnected);
        }
    }
}

void Link::Forward(ZCB_Handle handle, Robot& robot) {
    for (Packet& packet : robot.sent) {
        _outbox.Post({handle, std::move(packet)});
    }
    // The packets have been moved from; left in place, they would be posted again on the next
    // call.
    robot.sent.clear();
}

void Link::Enter(ZCB_Handle handle, Object& object, State state) {
    object.state = state;
    // Only these three states may hold a robot. Disconnecting already lets go of it, so another
    // object can connect to it before the 50 ms are over.
    if (state != State::Connecting && state != State::Connected && state != State::Corrupt) {
        Release(object);
    }
    // The number is the state's position in the enum: Connected gives b:toychangedstate(state=2;).
    _outbox.Post({handle, fmt::format("b:toychangedstate(state={};)", static_cast<int>(state))});
}

void Link::Release(Object& object) {
    // A second call does nothing, so EndLink runs once for each hold on a robot.
    if (object.robot) {
        object.robot->EndLink();
        object.robot = nullptr;
    }
}

// The objects stay until they are destroyed, connected to nothing.
void Link::EndEverything() {
    _scanner.Stop();
    _classicScanner.Stop();
    // Drops what was queued but not delivered. The loop below sets states directly instead of
    // through Enter, so it posts nothing new.
    _outbox.Clear();
    for (auto& [handle, object] : _objects) {
        Release(object);
        object.state = State::Disconnected;
    }
}

}  // namespace CoreLibrary
