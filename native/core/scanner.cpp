/*
 * Builds and splits discovery strings, and lists in each tick the robots that a running scan
 * hears. Start sets the time from which Tick measures both the time-out and the advertising
 * interval.
 */
#include "native/core/scanner.h"

#include <fmt/format.h>

#include "native/simulation/text.h"

namespace CoreLibrary {

using namespace Simulation;

namespace {

constexpr Milliseconds kAdvertisingInterval{250};

}  // namespace

std::string DiscoveryString(const Robot& robot) {
    return fmt::format("{}/{}/{}", robot.name, robot.Address("-"), robot.signal);
}

std::optional<std::string> FieldOfDiscoveryString(std::string_view text, DiscoveryField field) {
    const auto fields = Split(text, '/');
    if (fields.size() != 3) {
        return std::nullopt;
    }
    // The enum's position is the index: Signal takes field 2, so A/B/-40 gives -40.
    return std::string(fields[static_cast<size_t>(field)]);
}

void Scanner::Start(std::string_view timeoutSeconds) {
    _running = true;
    _started = _world.Now();
    // Missing or unreadable text becomes 0, which Tick takes as no time-out.
    _timeoutSeconds = ParseNumber<double>(timeoutSeconds).value_or(0);
    _reported.clear();
}

std::vector<std::string> Scanner::Tick() {
    const Milliseconds elapsed = _world.Now() - _started;
    // With a time-out of 5, a tick at 5000 ms still reports.
    if (_timeoutSeconds > 0 && std::chrono::duration<double>(elapsed).count() > _timeoutSeconds) {
        Stop();
    }
    std::vector<std::string> found;
    // Reports come at 0, 250, 500 ms and so on; a tick at 260 finds nothing.
    if (!_running || !_world.IsBluetoothOn() || elapsed % kAdvertisingInterval != Milliseconds::zero()) {
        return found;
    }
    for (const Robot& robot : _world.robots) {
        // Hears comes first, so a busy classic robot is not marked as reported. The filter applies
        // to LE only.
        if (Hears(robot) && (_classic ? _reported.insert(robot.name).second : PassesFilter(robot))) {
            found.push_back(DiscoveryString(robot));
        }
    }
    return found;
}

bool Scanner::Hears(const Robot& robot) const {
    const bool busy = robot.link == LinkState::Connected || robot.link == LinkState::Updating;
    return robot.on && !busy && (robot.facts.model == Model::Classic) == _classic;
}

bool Scanner::PassesFilter(const Robot& robot) const {
    if (_filter.Value("name") == "prefix") {
        const auto prefixes = Split(_filter.Value("prefixes"), ',');
        return std::ranges::find(prefixes, robot.facts.prefix) != prefixes.end();
    }
    if (_filter.Value("name") == "proximity") {
        return robot.signal >= ParseNumber<int>(_filter.Value("threshold")).value_or(INT8_MIN);
    }
    return true;
}

}  // namespace CoreLibrary
