/*
 * Builds Settings from a YAML file, section by section, and reports a fault at the node that holds
 * it. Load starts from the defaults of the struct and overwrites just the sections that the file
 * has. The helpers before it check what a field's type alone cannot tell: the ranges of the
 * device, the names of permissions and services, and the robots as a group.
 */
#include "desktop/settings.h"

#include <stdexcept>

#include "app/services/service_settings.h"
#include "app/shell/permissions/permission_bridges.h"
#include "engine/scene/schema.h"

namespace Desktop {
namespace {

using Engine::DataNode;

// Without the key, the value stays as it was, so the default that the caller's object was made
// with stands.
template <class T>
void ReadIfGiven(T& value, const DataNode& map, std::string_view key) {
    if (const DataNode* entry = map.Find(key)) {
        Engine::DataType<T>::Read(value, *entry, {});
    }
}

// The last parts of the names of the permissions that the app asks for: RECORD_AUDIO.
std::vector<std::string> AskedPermissions() {
    std::vector<std::string> names;
    for (const auto permission : Engine::EnumValues<Permissions::Permission>()) {
        if (permission != Permissions::Permission::None) {
            const std::string_view androidName = Permissions::AndroidName(permission);
            // android.permission.RECORD_AUDIO becomes RECORD_AUDIO. In a name without a dot, rfind
            // gives npos, adding 1 wraps to 0, and the whole name is kept.
            names.emplace_back(androidName.substr(androidName.rfind('.') + 1));
        }
    }
    return names;
}

// The schema reads each field as its type; this is what a phone can be.
void CheckDevice(const DataNode& device) {
    // A missing key is no fault here. A dpi of 0 fails and 0.5 passes; an apiLevel of 0 fails and
    // 1 passes.
    if (const DataNode* dpi = device.Find("dpi"); dpi && dpi->Number() <= 0) {
        dpi->Fail("expected a dpi above 0");
    }
    if (const DataNode* level = device.Find("apiLevel"); level && level->Integer() < 1) {
        level->Fail("expected an API level of 1 or more");
    }
    if (const DataNode* permissions = device.Find("permissions")) {
        const std::vector<std::string> asked = AskedPermissions();
        for (const DataNode& entry : permissions->Entries()) {
            if (std::ranges::find(asked, entry.Key()) == asked.end()) {
                entry.Fail(
                    fmt::format("unknown permission '{}'; expected one of: {}", entry.Key(), fmt::join(asked, ", ")));
            }
        }
    }
}

Simulation::RobotSetup ReadRobot(const DataNode& node) {
    node.AllowKeys({"name", "signal", "firmware", "battery", "on", "faults"});
    // The name alone is required; the rest fall back on the defaults of RobotSetup.
    Simulation::RobotSetup robot{.name = node.Require("name").Text()};
    ReadIfGiven(robot.signal, node, "signal");
    ReadIfGiven(robot.firmware, node, "firmware");
    ReadIfGiven(robot.battery, node, "battery");
    ReadIfGiven(robot.on, node, "on");
    ReadIfGiven(robot.faults, node, "faults");
    return robot;
}

std::vector<Simulation::RobotSetup> ReadRobots(const DataNode& list) {
    std::vector<Simulation::RobotSetup> robots;
    for (const DataNode& item : list.Items()) {
        robots.push_back(ReadRobot(item));
    }
    // The simulation is the judge of names, versions and faults, and says which robot it refuses.
    try {
        Simulation::Check(robots);
    } catch (const Simulation::RobotSetupError& fault) {
        // One robot was pushed for each item, in order, so an index of 2 finds the third item, and
        // the message points at that robot.
        list.Items().at(fault.index).Fail(fault.what());
    }
    return robots;
}

std::map<std::string, std::string> ReadServices(const DataNode& map) {
    std::map<std::string, std::string> services;
    for (const DataNode& entry : map.Entries()) {
        if (!ZorvikVune::ServiceSettings::IsKnown(entry.Key())) {
            entry.Fail("unknown service '" + entry.Key() + "'; settings.example.yaml lists them");
        }
        services[entry.Key()] = entry.Text();
    }
    return services;
}

}  // namespace

Settings Settings::Load(const std::filesystem::path& file) {
    const DataNode root = DataNode::Load(file);
    root.AllowKeys({"device", "bluetooth", "robots", "services"});
    Settings settings;
    if (const DataNode* device = root.Find("device")) {
        Engine::DataType<Engine::DeviceProfile>::Read(settings.device, *device, {});
        CheckDevice(*device);
    }
    if (const DataNode* bluetooth = root.Find("bluetooth")) {
        try {
            settings.bluetooth = Simulation::BluetoothNamed(bluetooth->Text());
        } catch (const std::invalid_argument& fault) {
            // The exception carries no place in the file; failing through the node adds it.
            bluetooth->Fail(fault.what());
        }
    }
    if (const DataNode* services = root.Find("services")) {
        settings.services = ReadServices(*services);
    }
    if (const DataNode* robots = root.Find("robots")) {
        // The list takes the place of the default robots and is not added to them.
        settings.robots = ReadRobots(*robots);
    }
    return settings;
}

}  // namespace Desktop
