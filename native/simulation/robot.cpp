/*
 * Runs one robot: commands come in through Receive, time through Advance, and all that the robot
 * says piles up in sent as packets. Replies are queued by Receive itself, while notices go through
 * Notify, which needs a link. Faults are applied along both paths, so command handlers need not
 * know of them. What belongs to a link lives in session and is wiped by EndLink; Snapshot gathers
 * the visible state without changing it.
 */
#include "native/simulation/robot.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "native/simulation/command.h"
#include "native/simulation/text.h"

namespace Simulation {
namespace {

// Both bounds belong to the worse state: 20 percent is already Low and 5 is already Critical.
constexpr int kLowPercent = 20;
constexpr int kCriticalPercent = 5;
constexpr float kDropAfterSeconds = 3;
constexpr Version kOldVersion{1, 0, 0};
constexpr std::size_t kMostGarbageBytes = 5000;

// Runs while the constructor initialises facts, so a bad name throws before any of the members
// that depend on the model exist. The reference points into the constant model table and stays
// valid.
const ModelFacts& CheckedFactsOf(const std::string& name) {
    const ModelFacts* facts = FactsOfName(name);
    if (!facts) {
        throw std::invalid_argument(
            fmt::format("robot name '{}' does not begin with ZV-, ZJ-, JX-, DX- or ZORVIK-", name));
    }
    // These would break the control strings that carry it.
    if (name.find_first_of(";(),=/") != name.npos) {
        throw std::invalid_argument(fmt::format("robot name '{}' holds one of ; ( ) , = /", name));
    }
    return *facts;
}

// The same for a name in every run, so that a run can be repeated.
std::uint32_t SeedOf(std::string_view name) {
    std::uint32_t hash = 2166136261u;
    for (const char c : name) {
        hash = (hash ^ static_cast<std::uint8_t>(c)) * 16777619u;
    }
    return hash;
}

bool CountDown(std::optional<float>& timer, float seconds) {
    // An unset timer never fires. A set one is not cleared here, so it goes on below zero and
    // reports true on each later call too.
    return timer && (*timer -= seconds) <= 0;
}

}  // namespace

Robot::Robot(const RobotSetup& setup, glm::vec2 position)
    : name(setup.name),
      facts(CheckedFactsOf(setup.name)),
      signal(setup.signal),
      on(setup.on),
      settings{.bluetoothName = setup.name},
      body(position, facts.topMetresPerSecond),
      _garbler(SeedOf(setup.name)) {
    if (signal < INT8_MIN || signal > 0) {
        throw std::invalid_argument(fmt::format("signal strength {} is not between -128 and 0", signal));
    }
    // With no versions given this falls back on facts.release, so facts has to be set by now.
    SetFirmware(setup.firmware);
    SetBattery(setup.battery);
    for (const std::string& fault : setup.faults) {
        SetFault(fault);
    }
}

void Robot::Receive(uint8_t did, uint8_t cid, std::span<const uint8_t> payload, uint8_t target) {
    // Counted ahead of the faults, so a silent robot still shows which commands reached it. The
    // key joins both bytes: device 0x16 with command 0x07 gives 0x1607.
    ++_commandCounts[static_cast<uint16_t>(did << 8 | cid)];
    if (Has(Fault::Silent)) {
        return;
    }
    Request request{*this, Reader(payload), target};
    // With CommandsFail the handler is not run at all, so the robot's state stays as it was and
    // the reply is empty. The code itself is never garbled, only the reply's bytes.
    const ResponseCode code = Has(Fault::CommandsFail) ? ResponseCode::CommandFailed : Execute(did, cid, request);
    Bytes& reply = request.out.bytes;
    if (Has(Fault::ShortReplies) && !reply.empty()) {
        reply.pop_back();
    }
    Garble(reply);
    sent.push_back({did, cid, target, code, std::move(reply)});
}

void Robot::Advance(float seconds) {
    body.Advance(seconds);
    if (const auto impact = body.TakeImpact()) {
        NoticeCollision(*impact);
    }
    // The body has moved and collisions have been counted by now, link or no link. Everything
    // below is timed from the start of a link and stands still without one.
    if (link != LinkState::Connected) {
        return;
    }
    _linkedSeconds += seconds;
    // Follows body.Advance, so the odometer that ends a trip by distance already includes this
    // step.
    AdvanceTrip(seconds);
    NoticeBattery();
    if (const auto ended = matrix.Advance(seconds)) {
        NoticeAnimationEnd(*ended);
    }
    // While asleep the stream is not advanced either, so sleeping time does not count towards its
    // next sample.
    if (!asleep && session.stream.Advance(seconds * 1000)) {
        Bytes sample = session.stream.Sample(facts, body.Sense(), _linkedSeconds * 1000);
        facts.firstGeneration ? Notify(0xFF, 0x03, std::move(sample)) : Notify(0x18, 0x02, std::move(sample));
    }
    // The result is not needed here: WantsToDropLink looks at the timer itself once it has reached
    // zero.
    CountDown(session.secondsUntilDrop, seconds);
    if (CountDown(session.secondsUntilOff, seconds)) {
        on = false;
    }
}

void Robot::BeginLink() {
    link = LinkState::Connected;
    _linkedSeconds = 0;
    // Taking the present state as the last one keeps a new link from opening with a battery notice
    // when nothing has changed.
    _lastCharge = ChargeState();
    // The second generation sleeps on until it is told to wake.
    asleep = asleep && !facts.firstGeneration;
}

void Robot::EndLink() {
    // It goes into a deep sleep that it has been promised, even if the app hangs up first.
    on = on && !session.secondsUntilOff;
    link = LinkState::Disconnected;
    // Must come after the look at secondsUntilOff above, which this clears together with the
    // lights, the stream and any trip.
    session = {};
    body.Stop();
    matrix.Fill({});
}

bool Robot::WantsToDropLink() const {
    const bool faulty = link == LinkState::Connected && Has(Fault::Drops) && _linkedSeconds >= kDropAfterSeconds;
    // An unset timer counts as 1, which is above zero and so asks for nothing.
    return !on || faulty || session.secondsUntilDrop.value_or(1) <= 0;
}

void Robot::Sleep() {
    asleep = true;
    // The trip is dropped without its end notice, which only AdvanceTrip sends.
    session.trip.reset();
    body.Stop();
}

void Robot::Switch(bool switchedOn) {
    on = switchedOn;
    asleep = false;
}

void Robot::Drive(float heading, int speed) {
    // Any new drive replaces a running trip, even when the robot sleeps and does not move. A trip
    // therefore has to be stored after its own call to Drive.
    session.trip.reset();
    if (!asleep) {
        body.Drive(heading, speed);
    }
}

void Robot::SetFirmware(std::string_view versions) {
    if (versions.empty() || versions == "old") {
        firmware = versions.empty() ? facts.release : Firmware{kOldVersion, kOldVersion};
        return;
    }
    const auto texts = Split(versions, ',');
    // With a single version, front and back are the same piece, so "1.2.3" fills both entries.
    // Three or more pieces are refused by the size check, and a refusal leaves firmware as it was.
    const auto primary = Version::Parse(texts.front());
    const auto secondary = Version::Parse(texts.back());
    if (!primary || !secondary || texts.size() > firmware.size()) {
        throw std::invalid_argument(fmt::format("firmware '{}' is not like 1.2.3 or 1.2.3,4.5.6, nor 'old'", versions));
    }
    firmware = {*primary, *secondary};
}

bool Robot::IsFirmwareBehind() const {
    // The second entry counts only for the Jexo: 4.2.43 there is behind its release 4.2.44,
    // whatever the first entry says.
    return firmware[0] < facts.release[0] || (HasSecondProcessor() && firmware[1] < facts.release[1]);
}

void Robot::SetFault(std::string_view faultName) {
    if (faultName == "none") {
        faults.clear();
        return;
    }
    const auto found = std::ranges::find(kFaultNames, faultName);
    if (found == kFaultNames.end()) {
        throw std::invalid_argument(
            fmt::format("no fault is called '{}'; there are {} and none", faultName, fmt::join(kFaultNames, ", ")));
    }
    // The position of a name is the value of its Fault, so kFaultNames and the enum must keep the
    // same order.
    faults.insert(static_cast<Fault>(found - kFaultNames.begin()));
}

void Robot::SetBattery(int percent) {
    if (percent < 0 || percent > 100) {
        throw std::invalid_argument(fmt::format("battery {} is not between 0 and 100", percent));
    }
    battery = percent;
}

Robot::Charge Robot::ChargeState() const {
    if (Has(Fault::InCharger)) {
        return battery == 100 ? Charge::Charged : Charge::Charging;
    }
    return battery <= kCriticalPercent ? Charge::Critical : battery <= kLowPercent ? Charge::Low : Charge::Ok;
}

uint8_t Robot::BatteryStateCode() const {
    // Both tables are indexed by Charge, in its declared order. Low, at index 3, becomes 3 for the
    // first generation and 4 for the second.
    constexpr uint8_t kFirstGeneration[] = {1, 1, 2, 3, 4};
    constexpr uint8_t kSecondGeneration[] = {0, 1, 3, 4, 5};
    return (facts.firstGeneration ? kFirstGeneration : kSecondGeneration)[static_cast<size_t>(ChargeState())];
}

uint8_t Robot::VoltageStateCode() const {
    constexpr uint8_t kCodes[] = {1, 1, 1, 2, 3};
    return kCodes[static_cast<size_t>(ChargeState())];
}

// The first generation has two cells, the second one.
uint16_t Robot::Centivolts() const {
    // Multiplying before dividing keeps the whole-number steps: at 50 percent this gives 675 + 60
    // = 735, or 355 + 20 = 375.
    return static_cast<uint16_t>(facts.firstGeneration ? 675 + battery * 12 / 10 : 355 + battery * 4 / 10);
}

std::string Robot::Address(std::string_view separator) const {
    return fmt::format("{:02x}", fmt::join(Writer().U16(0x1234).U32(Checksum(name)).bytes, separator));
}

RobotSnapshot Robot::Snapshot() const {
    const Motion motion = body.Sense();
    RobotSnapshot snapshot{
        .name = name,
        .model = facts.model,
        .on = on,
        .asleep = asleep,
        .link = link,
        .firmware = firmware[0].Text() + (HasSecondProcessor() ? ',' + firmware[1].Text() : ""),
        .firmwareIsBehind = IsFirmwareBehind(),
        .battery = battery,
        .x = body.Position().x,
        .y = body.Position().y,
        .facing = body.Facing(),
        .heading = body.Heading(),
        .speed = body.Speed(),
        .velocity = body.Velocity(),
        .pitch = motion.pitch,
        .roll = motion.roll,
        .shaking = body.IsShaking(),
        .stabilization = session.stabilization,
        .collisions = _collisions,
        .animation = matrix.NowPlaying() ? static_cast<int>(matrix.NowPlaying()->id) : -1,
        .storedAnimations = static_cast<int>(matrix.animations.size()),
        .deskToy = settings.deskToy,
        .streams = session.stream.GroupNames(facts),
        .commands = _commandCounts,
    };
    for (const Fault fault : faults) {
        snapshot.faults.emplace_back(kFaultNames[static_cast<size_t>(fault)]);
    }
    ShowLights(snapshot);
    return snapshot;
}

void Robot::ShowLights(RobotSnapshot& snapshot) const {
    const bool hasMatrix = facts.model == Model::Jexo || facts.model == Model::JexoPlus;
    const bool lit = on && !asleep;
    if (hasMatrix) {
        // A dark matrix still gets a blank picture, whereas models without a matrix get none at
        // all.
        snapshot.picture = lit ? matrix.Shown() : Picture();
    }
    if (!lit) {
        return;
    }
    const auto colorAt = [this](size_t first) {
        return Reader(std::span(session.lightChannels).subspan(first)).Color();
    };
    if (hasMatrix) {
        // These have no aim light of their own: a back light that differs from the front one serves.
        const Rgb back = colorAt(3);
        snapshot.light = colorAt(facts.model == Model::Jexo ? 0 : 12);
        // Only the blue channel of the back light is reported: front 0, 0, 0 with back 0, 0, 255
        // gives 255, while equal lights give 0.
        snapshot.aimLight = back == snapshot.light ? 0 : back.blue;
        // With its front light out, a matrix of one colour is what lights the ball.
        const Picture& picture = *snapshot.picture;
        if (snapshot.light == Rgb() && std::ranges::count(picture, picture[0]) == std::ssize(picture)) {
            snapshot.light = picture[0];
        }
    } else {
        snapshot.aimLight = session.lightChannels[0];
        snapshot.light = colorAt(1);
    }
}

void Robot::Notify(uint8_t did, uint8_t cid, Bytes data) {
    if (link == LinkState::Connected && !Has(Fault::Silent)) {
        Garble(data);
        sent.push_back({.did = did, .cid = cid, .data = std::move(data)});
    }
}

void Robot::Garble(Bytes& bytes) {
    // Leaving before any draw means that the random sequence advances only for garbled packets,
    // which keeps runs repeatable.
    if (!Has(Fault::GarbledReplies)) {
        return;
    }
    // An empty payload gives 0 here instead of a division by zero.
    const auto below = [this](std::size_t end) { return end == 0 ? 0 : _garbler() % end; };
    const auto randomByte = [this] { return static_cast<uint8_t>(_garbler()); };
    switch (below(6)) {
        case 0:
            // Cuts off at least one byte, since the new length is below the old one; an empty
            // payload stays empty.
            bytes.resize(below(bytes.size()));
            break;
        case 1:
            bytes.clear();
            break;
        case 2:
            std::generate_n(std::back_inserter(bytes), 1 + below(kMostGarbageBytes), randomByte);
            break;
        case 3:
            // Overwrites between one byte and as many as there are; positions may repeat, so fewer
            // can end up changed.
            for (std::size_t count = 1 + below(bytes.size()); count > 0 && !bytes.empty(); --count) {
                bytes[below(bytes.size())] = randomByte();
            }
            break;
        case 4:
            std::ranges::fill(bytes, 0x00);
            break;
        default:
            std::ranges::fill(bytes, 0xFF);
    }
}

void Robot::AdvanceTrip(float seconds) {
    if (!session.trip) {
        return;
    }
    session.trip->secondsLeft -= seconds;
    // BeginTrip sets the limit that it does not use to infinity, so only the other one can end the
    // trip. The notice is sent first because its id is read from the trip.
    if (session.trip->secondsLeft <= 0 || body.Odometer() >= session.trip->endOdometerMetres) {
        Notify(0x16, session.trip->endNoticeCid, {1});
        session.trip.reset();
        body.Stop();
    }
}

void Robot::NoticeAnimationEnd(const Matrix::Playing& ended) {
    if (!ended.builtIn) {
        Notify(0x1A, 0x3F, Writer().U8(ended.id).bytes);
    } else if (session.animationNotices) {
        Notify(0x15, 0x13, Writer().U32(ended.id).bytes);
    }
}

void Robot::NoticeCollision(float metresPerSecond) {
    ++_collisions;
    // Only the small robot needs the notices enabled as well.
    if (!session.collisionsDetected || (facts.model == Model::Vune && !session.collisionNotices)) {
        return;
    }
    constexpr uint8_t kHeadOn = 2;
    const float power = metresPerSecond * 100;
    Writer record;
    // At 0.5 metres per second the two scaled fields hold 2048 and 50. From 8 metres per second
    // on, the first stays at 32767.
    record.U16(0).SaturatedI16(metresPerSecond * 4096).U16(0).U8(kHeadOn).U16(0).SaturatedI16(power);
    record.U8(static_cast<uint32_t>(std::abs(body.Speed()))).U32(static_cast<uint32_t>(_linkedSeconds * 1000));
    facts.firstGeneration ? Notify(0xFF, 0x07, record.bytes) : Notify(0x18, 0x12, record.bytes);
}

void Robot::NoticeBattery() {
    // The stored state is updated even with notices off, so turning them on later does not report
    // an old change.
    if (std::exchange(_lastCharge, ChargeState()) == ChargeState() || !session.batteryNotices) {
        return;
    }
    if (facts.firstGeneration) {
        Notify(0xFF, 0x01, {BatteryStateCode()});
    } else if (facts.model == Model::Vune) {
        Notify(0x13, 0x06, {BatteryStateCode()});
    } else {
        Notify(0x13, 0x1C, {VoltageStateCode()});
    }
}

}  // namespace Simulation
