#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/device/device.h"
#include "native/simulation/simulation.h"

namespace Desktop {

// What a settings file can say; settings.example.yaml explains each key.
struct Settings {
    // Throws an Engine::DataError that gives the line of a fault.
    static Settings Load(const std::filesystem::path& file);

    Engine::DeviceProfile device;
    std::vector<Simulation::RobotSetup> robots = Simulation::DefaultRobots();
    Simulation::Bluetooth bluetooth = Simulation::Bluetooth::On;
    std::map<std::string, std::string> services;
};

}  // namespace Desktop
