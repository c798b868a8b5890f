#include "robot/models/first_generation_toy.h"

#include "robot/models/controls/v1/drive_control.h"
#include "robot/models/controls/v1/led_control.h"
#include "robot/models/controls/v1/sensor_control.h"

namespace Zorvik::Toys {
namespace {

using namespace Sensors;

std::vector<SensorGroup> SensorTable() {
    return {
        MakeGroup("attitude", kStandardMask, 0x00040000, {"pitch", "roll", "yaw"}),
        MakeGroup("accelerometer", kStandardMask, 0x00008000, {"x", "y", "z"}, "@var / 4096.0"),
        MakeGroup("gyroscope", kStandardMask, 0x00001000, {"x", "y", "z"}, "@var * 0.1"),
        MakeGroup("backEmf", kStandardMask, 0x00000040, {"left", "right"}),
        MakeGroup("quaternion", kExtendedMask, 0x80000000, {"x", "y", "z", "w"}, "@var / 10000.0"),
        MakeGroup("locator", kExtendedMask, 0x08000000, {"x", "y"}),
        MakeGroup("accelOne", kExtendedMask, 0x02000000, {"accelOne"}),
        MakeGroup("velocity", kExtendedMask, 0x01000000, {"x", "y"}, "@var * 0.1"),
        MakeGroup("speed", kExtendedMask, 0x00400000, {"speed"}),
    };
}

}  // namespace

void FirstGenerationToy::BuildControls() {
    _ledControl = std::make_unique<Controls::v1::LedControl>();
    _driveControl = std::make_unique<Controls::v1::DriveControl>(*this);
    _sensorControl = std::make_unique<Controls::v1::SensorControl>(*this, SensorTable());
}

}  // namespace Zorvik::Toys
