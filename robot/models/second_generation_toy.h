#pragma once

#include <memory>
#include <vector>

#include "robot/link/toys/base_toy.h"
#include "robot/models/controls/drive_control.h"
#include "robot/models/controls/matrix_animation_control.h"
#include "robot/models/controls/sensor_control.h"
#include "robot/models/controls/v2/led_control.h"
#include "robot/models/sensor_group.h"

namespace Zorvik::Toys {

// The controls of a second-generation model.
class SecondGenerationToy : public Toy,
                            public Controls::IToyLedControl,
                            public Controls::IToyMultiLedControl,
                            public Controls::IToyDriveControl,
                            public Controls::IToySensorControl {
public:
    using Toy::Toy;

    Controls::ILedControl& LedControl() final { return _ledControl; }
    Controls::IMultiLedControl& MultiLedControl() final { return _ledControl; }
    Controls::IDriveControl& DriveControl() final { return *_driveControl; }
    Controls::ISensorControl& SensorControl() final { return *_sensorControl; }

protected:
    // Controls ask the robot for its commands, so this waits until the whole model stands.
    virtual void BuildControls();
    virtual std::vector<Sensors::SensorGroup> SensorTable() const;

private:
    Controls::v2::LedControl _ledControl{*this};
    std::unique_ptr<Controls::IDriveControl> _driveControl;
    std::unique_ptr<Controls::ISensorControl> _sensorControl;
};

// The same with a light matrix, and a sensor for the ambient light.
class MatrixToy : public SecondGenerationToy, public Controls::IToyMatrixAnimationControl {
public:
    using SecondGenerationToy::SecondGenerationToy;

    Controls::IMatrixAnimationControl& MatrixAnimationControl() final { return *_matrixAnimationControl; }

protected:
    void BuildControls() override;
    std::vector<Sensors::SensorGroup> SensorTable() const override;

private:
    std::unique_ptr<Controls::IMatrixAnimationControl> _matrixAnimationControl;
};

}  // namespace Zorvik::Toys
