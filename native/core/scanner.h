#pragma once

#include <set>
#include <string>
#include <vector>

#include "native/core/control_string.h"
#include "native/simulation/world.h"

namespace CoreLibrary {

// A robot's discovery string is "name/identifier/signal strength".
enum class DiscoveryField { Name, Identifier, Signal };
std::string DiscoveryString(const Simulation::Robot& robot);
std::optional<std::string> FieldOfDiscoveryString(std::string_view text, DiscoveryField field);

// A search for robots. Bluetooth LE reports each again and again; classic Bluetooth, each once.
class Scanner {
public:
    Scanner(const Simulation::World& world, bool classic) : _world(world), _classic(classic) {}

    void SetFilter(const ControlString& filter) { _filter = filter; }
    // Without a positive time-out it runs until it is stopped.
    void Start(std::string_view timeoutSeconds);
    void Stop() { _running = false; }
    // The discovery strings of the robots heard in this tick.
    std::vector<std::string> Tick();

private:
    bool Hears(const Simulation::Robot& robot) const;
    bool PassesFilter(const Simulation::Robot& robot) const;

    const Simulation::World& _world;
    bool _classic;
    bool _running = false;
    ControlString _filter;
    Simulation::Milliseconds _started{0};
    double _timeoutSeconds = 0;
    std::set<std::string> _reported;
};

}  // namespace CoreLibrary
