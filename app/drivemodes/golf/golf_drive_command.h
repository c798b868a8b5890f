#pragma once

#include "robot/connection/interaction/roll_drive_command.h"

namespace DriveModes::Golf {

// The golf mode's way to the robot's drive. Whatever it did to the stabilisation, it leaves it on.
class GolfDriveCommand final : public ZorvikRam::ToyInteraction::AbstractRollDriveCommand {
public:
    using AbstractRollDriveCommand::Roll;

    // The way the robot faces now becomes heading 0.
    void ResetHeading();
    void SetStabilizationEnabled(bool enableStabilization);

    // Called off by any setting of the stabilisation meanwhile, as by the next shot or the aim screen.
    void DisableStabilizationAfter(float seconds) { CallLater(seconds, &GolfDriveCommand::DisableStabilization); }

private:
    void WhenDestroyed() override;
    void DisableStabilization() { SetStabilizationEnabled(false); }

    bool _destroyed = false;
};

}  // namespace DriveModes::Golf
