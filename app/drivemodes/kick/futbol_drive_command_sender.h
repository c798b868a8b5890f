#pragma once

#include "app/drivemodes/kick/kick_path.h"
#include "app/drivemodes/kick/swipe_recorder.h"
#include "app/shell/utilities/toy_type_float_pair.h"
#include "robot/connection/interaction/roll_drive_command.h"

namespace DriveModes::Futbol {

// Kicks the robot along each swipe. A finger that lands during a kick and stays still traps it.
class FutbolDriveCommandSenderBehaviour final : public ZorvikRam::ToyInteraction::AbstractRollDriveCommand {
public:
    static void Describe(Engine::Schema<FutbolDriveCommandSenderBehaviour>& schema);

    // Does nothing unless a kick is running.
    void StopKick(bool sendStopCommand);

    // The speed, as a fraction of full, with which a swipe would set the robot off.
    float InitialKickSpeed(const CoordinateListEventArgs& swipe) const;

    std::vector<ZorvikVune::ToyTypeFloatPair> ToySpecificDurationModifiers;
    std::vector<ZorvikVune::ToyTypeFloatPair> ToySpecificSpeedModifiers;

    Engine::Event<> BallIsKicked;
    Engine::Event<bool> BallIsTrapped;

private:
    struct Kick {
        float initialHeading = 0;
        float finalHeading = 0;
        float initialSpeed = 0;
        float seconds = 0;
    };

    void WhenCreated() override;
    void Disable() override { StopKick(false); }
    void HandleSwipeUpdated(const CoordinateListEventArgs& swipe);
    void HandleSwipeCompleted(const CoordinateListEventArgs& swipe);
    Engine::Routine SendKickCommands(Kick kick);
    Engine::Routine TrapAfterDelay();

    Engine::Ref<RecordCoordinateListBehaviour> _coordinateListRecorder;
    Engine::Ref<FutbolCurveProviderBehaviour> _curveProvider;
    float _trapBallDelay = 0;
    Engine::Ref<ZorvikRam::ToyInteraction::GyroHeadingModifier> _gyroHeadingModifier;
    Engine::WiredEvent<> _driveCommandsStarted;
    Engine::WiredEvent<> _driveCommandsStopped;
    Engine::WiredEvent<> _ballKicked;
    Engine::WiredEvent<> _ballTrapped;

    std::optional<Engine::RoutineHandle> _kick;
    Engine::RoutineHandle _trap;
    float _toySpecificSpeedModifier = 1;

    // The robot's speed factor as it was at creation.
    float _settingsDriveSpeedModifier = 1;
};

}  // namespace DriveModes::Futbol
