/*
 * Turns a completed swipe into a timed series of roll commands, and lets a new touch cut that
 * series short. The end of a swipe builds a kick from its headings and average speed, ends a kick
 * still running and starts a routine that follows the curves until the time is up. A touch during
 * a kick starts a second routine, which traps the ball after a delay unless the finger moves
 * first.
 */
#include "app/drivemodes/kick/futbol_drive_command_sender.h"

#include "robot/connection/cached_toy_info_singleton.h"

namespace DriveModes::Futbol {
namespace {

using Sender = FutbolDriveCommandSenderBehaviour;

constexpr float kCommandIntervalSeconds = 0.05f;

}  // namespace

REGISTER_COMPONENT(FutbolDriveCommandSenderBehaviour);

void Sender::Describe(Engine::Schema<Sender>& schema) {
    schema.Base<AbstractRollDriveCommand>()
        .Field("coordinateListRecorder", &Sender::_coordinateListRecorder)
        .Field("curveProvider", &Sender::_curveProvider)
        .Field("trapBallDelay", &Sender::_trapBallDelay)
        .Field("gyroHeadingModifier", &Sender::_gyroHeadingModifier)
        .Field("driveCommandsStarted", &Sender::_driveCommandsStarted)
        .Field("driveCommandsStopped", &Sender::_driveCommandsStopped)
        .Field("ballKicked", &Sender::_ballKicked)
        .Field("ballTrapped", &Sender::_ballTrapped)
        .Field("toySpecificDurationModifiers", &Sender::ToySpecificDurationModifiers)
        .Field("toySpecificSpeedModifiers", &Sender::ToySpecificSpeedModifiers)
        .Operation("StopKick", &Sender::StopKick);
}

void Sender::StopKick(bool sendStopCommand) {
    if (!_kick) {
        return;
    }
    // The handle is cleared before the listeners are told, so a call back into this method from
    // one of them returns at once.
    std::exchange(_kick, std::nullopt)->Stop();
    _gyroHeadingModifier->UnlockHeading();
    _driveCommandsStopped.Invoke();
    if (sendStopCommand) {
        StopRoll();
    }
}

float Sender::InitialKickSpeed(const CoordinateListEventArgs& swipe) const {
    return _curveProvider->InitialKickSpeed(swipe.AverageSwipeSpeed, _settingsDriveSpeedModifier);
}

void Sender::WhenCreated() {
    _coordinateListRecorder->CoordinateListUpdated.Subscribe(this, &Sender::HandleSwipeUpdated);
    _coordinateListRecorder->CoordinateListCompleted.Subscribe(this, &Sender::HandleSwipeCompleted);
    if (const auto toy = ActiveRobot()) {
        _settingsDriveSpeedModifier = ZorvikRam::Connection::CachedToyInfoSingleton::Instance()->GetSpeedModifier(*toy);
    }
}

void Sender::HandleSwipeUpdated(const CoordinateListEventArgs& swipe) {
    _trap.Stop();
    if (_kick && swipe.CoordinateList.size() == 1) {
        _trap = StartRoutine(TrapAfterDelay());
    }
}

void Sender::HandleSwipeCompleted(const CoordinateListEventArgs& swipe) {
    // A tap makes no kick, but it leaves a pending trap running, so lifting the finger early does
    // not call the trap off.
    if (swipe.CoordinateList.size() < 2) {
        return;
    }
    Kick kick{InitialHeadingOf(swipe.CoordinateList), FinalHeadingOf(swipe.CoordinateList), InitialKickSpeed(swipe),
              _curveProvider->KickDuration(swipe.AverageSwipeSpeed, _settingsDriveSpeedModifier)};
    if (const auto toy = ActiveRobot()) {
        kick.seconds *= ZorvikVune::ValueFor(ToySpecificDurationModifiers, toy->ToyType(), 1);
        _toySpecificSpeedModifier =
            ZorvikVune::ValueFor(ToySpecificSpeedModifiers, toy->ToyType(), _toySpecificSpeedModifier);
    }
    // This must precede the assignment, or it would end the new kick. No stop is sent, as the new
    // kick's commands follow.
    StopKick(false);
    _kick = StartRoutine(SendKickCommands(kick));
    BallIsKicked.Raise();
    _ballKicked.Invoke();
}

Engine::Routine Sender::SendKickCommands(Kick kick) {
    // The wait lets the caller store the handle and announce the kick first; StopKick at the end
    // depends on that handle.
    co_await Engine::NextFrame();
    _driveCommandsStarted.Invoke();
    _gyroHeadingModifier->LockHeading();
    const auto headingAt = [&](float time) {
        return Engine::Lerp(kick.initialHeading, kick.finalHeading, _curveProvider->HeadingBlend(time / kick.seconds));
    };
    float time = 0;
    while (time < kick.seconds) {
        const float speed = _curveProvider->SpeedFactor(time / kick.seconds) * kick.initialSpeed;
        Roll(headingAt(time), ZorvikRam::ToyInteraction::SpeedByte(speed * _toySpecificSpeedModifier));
        BallIsTrapped.Raise(false);
        // Time is reckoned, not measured: with frames of 0.02 seconds each pass adds 0.07, so a
        // kick of 1 second sends 15 commands.
        time += Engine::Time::Delta() + kCommandIntervalSeconds;
        co_await Engine::Seconds(kCommandIntervalSeconds);
    }
    // Swipe headings are not wrapped, so one of -90 is sent as 270.
    StopRoll(Engine::Repeat(headingAt(time), 360));
    // This comes last because it stops the very routine that is running.
    StopKick(false);
}

Engine::Routine Sender::TrapAfterDelay() {
    co_await Engine::Seconds(_trapBallDelay);
    // If the kick ran out during the delay this does nothing, and the next line alone sends the
    // stop.
    StopKick(true);
    StopRoll();
    BallIsTrapped.Raise(true);
    _ballTrapped.Invoke();
}

}  // namespace DriveModes::Futbol
