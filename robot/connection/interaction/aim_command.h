#pragma once

#include "robot/connection/interaction/toy_command.h"
#include "robot/models/controls/drive_control.h"

namespace ZorvikRam::ToyInteraction {

// While aiming the robot shows its aim light and turns on the spot; afterwards the way it faces is heading 0.
class AimCommand : public AbstractToyCommand<Zorvik::Controls::IToyDriveControl> {
public:
    static void Describe(Engine::Schema<AimCommand>& schema);

    bool IsAiming() const { return _isAiming; }

    // 0 up to 360.
    float AimDegree() const { return _aimDegree; }

    virtual void StartAiming();
    virtual void UpdateAim(float heading);
    virtual void StopAiming();

    Engine::Event<bool /*isAiming*/> AimStateChanged;

protected:
    using IToyDriveControl = Zorvik::Controls::IToyDriveControl;

    // Turns the robot, if there is one, and marks it as aimed; whether aiming or not.
    static void SendAimUpdate(IToyDriveControl* toy, float heading);

    void Disable() override { StopAiming(); }
    void ActiveToyChanged(IToyDriveControl* former, IToyDriveControl* current) override;
    void ActiveToyDisconnected(IToyDriveControl* toy) override;

private:
    static void SendAimStart(IToyDriveControl* toy);
    static void SendAimStop(IToyDriveControl* toy);
    void SetIsAiming(bool isAiming);

    bool _sendAimUpdateOnToyChange = true;
    bool _isAiming = false;
    float _aimDegree = 0;
};

}  // namespace ZorvikRam::ToyInteraction
