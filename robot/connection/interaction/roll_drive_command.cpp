/*
 * Sends roll and stop commands to the active robot and reports each through RollCommandSent. Roll
 * passes the heading through the modifiers and scales the speed; Send then picks start or stop and
 * remembers the heading, which a later StopRoll or change of robot reuses.
 */
#include "robot/connection/interaction/roll_drive_command.h"

#include "robot/connection/cached_toy_info_singleton.h"

namespace ZorvikRam::ToyInteraction {

using Zorvik::Toys::IToy;

void AbstractRollDriveCommand::Describe(Engine::Schema<AbstractRollDriveCommand>& schema) {
    schema.Base<ToyCommandBase>().Field("headingMods", &AbstractRollDriveCommand::_headingMods);
}

void AbstractRollDriveCommand::Roll(float heading, std::uint8_t speed) {
    IToyDriveControl* toy = ActiveToy();
    if (!toy) {
        return;
    }
    for (const auto& modifier : _headingMods) {
        // Each modifier gets the result of the one before, so their order in the list can matter.
        heading = modifier->ModifyValue(heading);
    }
    // A heading of -30 goes out as 330. A speed of 200 with a factor of 1.5 makes 300, clamped to
    // 255 to fit the byte.
    Send(*toy, Engine::Repeat(heading, 360), static_cast<std::uint8_t>(Engine::Clamp(_speedModifier * speed, 0, 255)));
}

void AbstractRollDriveCommand::StopRoll(float heading) {
    if (IToyDriveControl* toy = ActiveToy()) {
        Send(*toy, heading, 0);
    }
}

void AbstractRollDriveCommand::ActiveToyChanged(IToyDriveControl* former, IToyDriveControl* current) {
    if (former) {
        Send(*former, _previousHeading, 0);
    }
    if (former && current) {
        for (const auto& modifier : _headingMods) {
            modifier->ActiveToyChanged(dynamic_cast<IToy*>(former), dynamic_cast<IToy*>(current));
        }
    }
    if (current) {
        _speedModifier =
            Connection::CachedToyInfoSingleton::Instance()->GetSpeedModifier(dynamic_cast<IToy&>(*current));
    }
}

void AbstractRollDriveCommand::Send(IToyDriveControl& toy, float heading, std::uint8_t speed) {
    const auto wholeDegrees = static_cast<std::int16_t>(Engine::TruncateToInt(heading));
    if (speed > 0) {
        toy.DriveControl().RollStart(wholeDegrees, speed);
    } else {
        toy.DriveControl().RollStop(wholeDegrees);
    }
    RollCommandSent.Raise({heading, static_cast<float>(speed)});
    // Already modified, so a stop that reuses it must not go through the modifiers again.
    _previousHeading = heading;
}

}  // namespace ZorvikRam::ToyInteraction
