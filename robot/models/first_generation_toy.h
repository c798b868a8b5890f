#pragma once

#include <memory>

#include "robot/link/toys/base_toy.h"
#include "robot/models/controls/drive_control.h"
#include "robot/models/controls/led_control.h"
#include "robot/models/controls/sensor_control.h"

namespace Zorvik::Toys {

// The controls of a first-generation model.
class FirstGenerationToy : public Toy,
                           public Controls::IToyLedControl,
                           public Controls::IToyDriveControl,
                           public Controls::IToySensorControl {
public:
    using Toy::Toy;

    Controls::ILedControl& LedControl() final { return *_ledControl; }
    Controls::IDriveControl& DriveControl() final { return *_driveControl; }
    Controls::ISensorControl& SensorControl() final { return *_sensorControl; }

protected:
    // Controls ask the robot for its commands, so this waits until the whole model stands.
    void BuildControls();

private:
    std::unique_ptr<Controls::ILedControl> _ledControl;
    std::unique_ptr<Controls::IDriveControl> _driveControl;
    std::unique_ptr<Controls::ISensorControl> _sensorControl;
};

}  // namespace Zorvik::Toys
