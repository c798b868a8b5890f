/*
 * Passes heading and stabilisation commands on to the active robot, and does nothing when there is
 * none.
 */
#include "app/drivemodes/golf/golf_drive_command.h"

namespace DriveModes::Golf {

REGISTER_COMPONENT(GolfDriveCommand);

void GolfDriveCommand::ResetHeading() {
    if (IToyDriveControl* toy = ActiveToy()) {
        toy->DriveControl().ResetHeading();
    }
}

void GolfDriveCommand::SetStabilizationEnabled(bool enableStabilization) {
    CancelCalls(&GolfDriveCommand::DisableStabilization);
    if (IToyDriveControl* toy = _destroyed ? nullptr : ActiveToy()) {
        toy->DriveControl().SetStabilization(enableStabilization);
    }
}

void GolfDriveCommand::WhenDestroyed() {
    SetStabilizationEnabled(true);
    // Set only after the last command, which would otherwise be dropped. Later calls from other
    // components can then no longer switch the stabilisation off.
    _destroyed = true;
}

}  // namespace DriveModes::Golf
