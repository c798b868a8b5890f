#include "robot/connection/interaction/toy_command.h"
#include "robot/models/controls/drive_control.h"

namespace ZorvikVune::RamExtensions {
namespace {

using Zorvik::Controls::IToyDriveControl;

// Stands for motor rumble in a scene. The app does not rumble a robot, so by design neither operation sends anything.
class Rumble final : public ZorvikRam::ToyInteraction::AbstractToyCommand<IToyDriveControl> {
public:
    void StartMotors(IToyDriveControl* /*toy*/, float /*leftPower*/, float /*rightPower*/) {}
    void StopMotors(IToyDriveControl* /*toy*/) {}

private:
    void ActiveToyChanged(IToyDriveControl* former, IToyDriveControl* /*current*/) override { StopMotors(former); }
};

}  // namespace

REGISTER_COMPONENT(Rumble);

}  // namespace ZorvikVune::RamExtensions
