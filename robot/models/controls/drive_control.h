#pragma once

#include <cstdint>

#include "robot/link/toys/toy.h"

namespace Zorvik::Controls {

enum class RawMotorModes { Off, Forward, Reverse, Brake, Ignore };

// Drives, aims and stabilizes a robot of any model. Headings are degrees clockwise.
class IDriveControl {
public:
    virtual ~IDriveControl() = default;

    // Aiming lights the aim light. When it stops, the way the robot then faces becomes heading 0.
    virtual bool IsAiming() const = 0;
    virtual void AimStart() = 0;
    virtual void AimStop() = 0;
    virtual void ResetHeading() = 0;

    // Turns on the spot.
    virtual void SetHeading(std::int16_t heading) = 0;

    // The speed goes up to 255, and is negative for backwards.
    virtual void RollStart(std::int16_t heading, std::int16_t speed) = 0;
    virtual void RollStop(std::int16_t heading) = 0;

    virtual void SetRawMotors(RawMotorModes leftMode, std::uint8_t leftSpeed, RawMotorModes rightMode,
                              std::uint8_t rightSpeed) = 0;
    virtual void SetStabilization(bool isEnabled) = 0;
};

// What the drive controls of both generations share: the aim state, and the heading reset when aiming stops.
class AimingDriveControl : public IDriveControl {
public:
    bool IsAiming() const final { return _isAiming; }
    void AimStart() final { SetAiming(true); }

    void AimStop() final {
        SetAiming(false);
        ResetHeading();
    }

protected:
    explicit AimingDriveControl(Toys::IToy& toy) : _toy(toy) {}

    // Lights the model's aim light, or puts it out.
    virtual void ShowAimLight(bool isLit) = 0;

    Toys::IToy& _toy;

private:
    void SetAiming(bool isAiming) {
        _isAiming = isAiming;
        ShowAimLight(isAiming);
    }

    bool _isAiming = false;
};

class IToyDriveControl {
public:
    virtual ~IToyDriveControl() = default;

    virtual IDriveControl& DriveControl() = 0;
};

}  // namespace Zorvik::Controls
