#pragma once

#include "robot/commands/v2/drive.h"
#include "robot/models/controls/drive_control.h"

namespace Zorvik::Controls::v2 {

// Drives a second-generation robot. A step whose command the robot lacks is skipped.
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

    bool IsBoosting() const { return _isBoosting; }
    void SetBoost(bool isEnabled) { _isBoosting = isEnabled; }

private:
    void ShowAimLight(bool isLit) override;

    Commands::Drive::IDriveWithHeadingCommand* _drive;  // Looked up once, as it is sent with every drive input.
    bool _isBoosting = false;
};

}  // namespace Zorvik::Controls::v2
