#pragma once

#include "robot/commands/v1/zorvik.h"
#include "robot/models/controls/drive_control.h"

namespace Zorvik::Controls::v1 {

// Drives a first-generation robot. A step whose command the robot lacks is skipped.
class DriveControl final : public AimingDriveControl {
public:
    explicit DriveControl(Toys::IToy& toy);

    void ResetHeading() override;
    void SetHeading(std::int16_t heading) override;
    void RollStart(std::int16_t heading, std::int16_t speed) override;
    void RollStop(std::int16_t heading) override;
    void SetRawMotors(RawMotorModes leftMode, std::uint8_t leftSpeed, RawMotorModes rightMode,
                      std::uint8_t rightSpeed) override;
    void SetStabilization(bool isEnabled) override;

private:
    void ShowAimLight(bool isLit) override;

    Commands::Zorvik::IRollCommand* _roll;  // Looked up once, as it is sent with every drive input.
};

}  // namespace Zorvik::Controls::v1
