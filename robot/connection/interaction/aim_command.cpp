/*
 * Runs an aiming session on the active robot: a start, heading updates, then a stop. The _isAiming
 * flag gates the public methods, so a repeated start, or an update or stop outside a session, does
 * nothing. The flag changes and AimStateChanged is raised even without a robot, and if the active
 * robot changes midway the session is handed over to the new one.
 */
#include "robot/connection/interaction/aim_command.h"

#include "robot/connection/cached_toy_info_singleton.h"

namespace ZorvikRam::ToyInteraction {

using Zorvik::Toys::IToy;

void AimCommand::Describe(Engine::Schema<AimCommand>& schema) {
    schema.Base<ToyCommandBase>().Field("sendAimUpdateOnToyChange", &AimCommand::_sendAimUpdateOnToyChange);
}

void AimCommand::StartAiming() {
    if (!_isAiming) {
        SendAimStart(ActiveToy());
        SetIsAiming(true);
    }
}

void AimCommand::UpdateAim(float heading) {
    if (_isAiming) {
        // Wraps into the range from 0 up to 360, so -90 becomes 270 and a whole turn becomes 0.
        _aimDegree = Engine::Repeat(heading, 360);
        SendAimUpdate(ActiveToy(), _aimDegree);
    }
}

void AimCommand::StopAiming() {
    if (_isAiming) {
        SendAimStop(ActiveToy());
        SetIsAiming(false);
    }
}

void AimCommand::ActiveToyChanged(IToyDriveControl* former, IToyDriveControl* current) {
    if (!_isAiming) {
        return;
    }
    SendAimStop(former);
    SendAimStart(current);
    if (_sendAimUpdateOnToyChange) {
        SendAimUpdate(current, _aimDegree);
    }
}

void AimCommand::ActiveToyDisconnected(IToyDriveControl*) {
    // No stop goes out to the lost robot; if a session was running, listeners still hear that it
    // ended.
    _aimDegree = 0;
    if (_isAiming) {
        SetIsAiming(false);
    }
}

void AimCommand::SendAimStart(IToyDriveControl* toy) {
    if (toy) {
        toy->DriveControl().AimStart();
    }
}

void AimCommand::SendAimUpdate(IToyDriveControl* toy, float heading) {
    if (!toy) {
        return;
    }
    // Drops the fraction: 359.9 goes out as 359.
    toy->DriveControl().SetHeading(static_cast<std::int16_t>(Engine::TruncateToInt(heading)));
    const auto cache = Connection::CachedToyInfoSingleton::Instance();
    if (auto* info = cache->GetCachedInfoForConnectedToy(dynamic_cast<IToy&>(*toy))) {
        info->HasBeenAimed = true;
    }
}

void AimCommand::SendAimStop(IToyDriveControl* toy) {
    Engine::Log::Info("AIM: Stopping with aimToy: {}", toy ? dynamic_cast<IToy&>(*toy).Name() : "");
    if (toy) {
        toy->DriveControl().AimStop();
    }
}

void AimCommand::SetIsAiming(bool isAiming) {
    _isAiming = isAiming;
    AimStateChanged.Raise(isAiming);
}

}  // namespace ZorvikRam::ToyInteraction
