#pragma once

#include "robot/connection/interaction/toy_command.h"
#include "robot/connection/interaction/value_modifiers.h"
#include "robot/models/controls/drive_control.h"

namespace ZorvikRam::ToyInteraction {

struct RollCommandEventArgs {
    float Heading = 0;
    float Speed = 0;  // 0 to 255.
};

// A fraction of full speed as a roll command's speed: clamped, then truncated.
inline std::uint8_t SpeedByte(float fraction) {
    return static_cast<std::uint8_t>(Engine::Clamp01(fraction) * 255);
}

// The base of the drive modes: rolls the active robot through the heading modifiers and the robot's speed factor, and
// stops a robot that ceases to be the active one. With no active robot nothing is sent or raised.
class AbstractRollDriveCommand : public AbstractToyCommand<Zorvik::Controls::IToyDriveControl> {
public:
    static void Describe(Engine::Schema<AbstractRollDriveCommand>& schema);

    Engine::Event<const RollCommandEventArgs&> RollCommandSent;

protected:
    using IToyDriveControl = Zorvik::Controls::IToyDriveControl;

    // A speed that comes to 0 goes out as a stop at that heading.
    void Roll(float heading, std::uint8_t speed);

    // At the last heading sent, or at the given one as it is.
    void StopRoll() { StopRoll(_previousHeading); }
    void StopRoll(float heading);

    void ActiveToyChanged(IToyDriveControl* former, IToyDriveControl* current) override;

private:
    void Send(IToyDriveControl& toy, float heading, std::uint8_t speed);

    std::vector<Engine::Ref<AbstractFloatModifier>> _headingMods;

    // Read when the component is enabled and when the robot changes.
    float _speedModifier = 0;
    float _previousHeading = 0;
};

}  // namespace ZorvikRam::ToyInteraction
