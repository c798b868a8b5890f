#include "robot/models/second_generation_toy.h"

#include "robot/models/controls/v2/drive_control.h"
#include "robot/models/controls/v2/matrix_animation_control.h"
#include "robot/models/controls/v2/sensor_control.h"

namespace Zorvik::Toys {

using namespace Sensors;

void SecondGenerationToy::BuildControls() {
    _driveControl = std::make_unique<Controls::v2::DriveControl>(*this);
    _sensorControl = std::make_unique<Controls::v2::SensorControl>(*this, SensorTable());
}

std::vector<SensorGroup> SecondGenerationToy::SensorTable() const {
    return {
        MakeGroup("quaternion", kStandardMask, 0x02000000, {"x", "y", "z", "w"}),
        MakeGroup("attitude", kStandardMask, 0x00040000, {"pitch", "roll", "yaw"}),
        MakeGroup("accelerometer", kStandardMask, 0x00008000, {"x", "y", "z"}),
        MakeGroup("accelOne", kStandardMask, 0x00000200, {"accelOne"}),
        MakeGroup("locator", kStandardMask, 0x00000040, {"x", "y"}, "@var * 100.0"),
        MakeGroup("velocity", kStandardMask, 0x00000010, {"x", "y"}, "@var * 100.0"),
        MakeGroup("speed", kStandardMask, 0x00000004, {"speed"}),
        MakeGroup("coreTime", kStandardMask, 0x00000002, {"coreTime"}),
        MakeGroup("gyroscope", kExtendedMask, 0x02000000, {"x", "y", "z"}, "@var + 0"),
    };
}

void MatrixToy::BuildControls() {
    _matrixAnimationControl = std::make_unique<Controls::v2::MatrixAnimationControl>(*this);
    SecondGenerationToy::BuildControls();
}

std::vector<SensorGroup> MatrixToy::SensorTable() const {
    std::vector<SensorGroup> table = SecondGenerationToy::SensorTable();
    table.push_back(MakeGroup("ambientLight", kExtendedMask, 0x00040000, {"ambientLight"}));
    return table;
}

}  // namespace Zorvik::Toys
