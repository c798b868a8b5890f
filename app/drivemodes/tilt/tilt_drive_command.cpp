/*
 * Each frame reads a tilt, turns it into a heading and a speed, and rolls the robot, unless input
 * is blocked or the tilt lies within the dead zone. Both of those cases go through one stop
 * helper, which acts only if the robot was rolling. Listeners learn of the tilt's strength and
 * heading through events, while the wired events tell when input is blocked or let through.
 */
#include "app/drivemodes/tilt/tilt_drive_command.h"

#include "engine/audio/audio.h"
#include "engine/device/device.h"
#include "engine/device/input.h"
#include "engine/device/motion.h"
#include "engine/scene/world.h"

namespace DriveModes {

using Engine::Key;

REGISTER_COMPONENT(TiltDriveCommand);

void TiltDriveCommand::Describe(Engine::Schema<TiltDriveCommand>& schema) {
    schema.Base<AbstractRollDriveCommand>()
        .Field("deadZoneEscapeMagnitude", &TiltDriveCommand::DeadZoneEscapeMagnitude)
        .Field("maxAccelerationMagnitude", &TiltDriveCommand::MaxAccelerationMagnitude)
        .Field("accelerationExponentModifier", &TiltDriveCommand::AccelerationExponentModifier)
        .Field("editorAccelerationRate", &TiltDriveCommand::_editorAccelerationRate)
        .Field("inputEnabled", &TiltDriveCommand::_inputEnabled)
        .Field("inputDisabled", &TiltDriveCommand::_inputDisabled)
        .Operation("StartTilt", &TiltDriveCommand::StartTilt)
        .Operation("StopTilt", &TiltDriveCommand::StopTilt)
        .Operation("ToggleTilt", &TiltDriveCommand::ToggleTilt);
}

void TiltDriveCommand::SetBlockInput(bool block) {
    _blockInput = block;
    (block ? _inputDisabled : _inputEnabled).Invoke();
}

void TiltDriveCommand::ToggleTilt() {
    SetBlockInput(!_blockInput);
    // The flag has already been flipped here, so it tells the new state: blocked plays the pause
    // sound.
    Engine::PostSound(_blockInput ? "Play_drive_tilt_press_pause" : "Play_drive_tilt_press_play", Owner());
}

void TiltDriveCommand::EachFrame() {
    if (_blockInput) {
        StopIfRolling();
        return;
    }
    const Engine::Vec2 tilt = ReadTilt();
    const float magnitude = glm::length(tilt);
    // The heading is stored before the dead zone is tested, so Heading() follows small tilts too,
    // whereas HeadingUpdated is raised only while rolling.
    _heading = Engine::HeadingOf(tilt);
    RawAccelerationMagnitudeUpdated.Raise(magnitude);
    if (magnitude < DeadZoneEscapeMagnitude) {
        StopIfRolling();
        return;
    }
    // With a dead zone of 0.1, a maximum of 0.5 and an exponent of 2, a tilt of 0.3 is halfway,
    // and 0.5 squared gives a quarter of full speed.
    const float reach = Engine::InverseLerp(DeadZoneEscapeMagnitude, MaxAccelerationMagnitude, magnitude);
    const std::uint8_t speed = ZorvikRam::ToyInteraction::SpeedByte(std::pow(reach, AccelerationExponentModifier));
    Engine::Log::Info("<color=fuchsia>Speed: {}</color>", speed);
    Roll(_heading, speed);
    _isRolling = true;
    HeadingUpdated.Raise(_heading);
}

// Where there is no phone to tilt, the arrow keys stand in for one.
Engine::Vec2 TiltDriveCommand::ReadTilt() {
    if (Engine::Use<Engine::Device>().GetPlatform() != Engine::Platform::Editor) {
        return Engine::Vec2(Engine::Use<Engine::Motion>().Acceleration());
    }
    const auto& input = Engine::Use<Engine::Input>();
    const auto steer = [&](float tilt, Key more, Key less) {
        // If both keys of an axis are held, the first one wins: Right over Left, Up over Down.
        const float direction = input.IsHeld(more) ? 1.0f : input.IsHeld(less) ? -1.0f : 0.0f;
        return Engine::MoveTowards(tilt, direction * MaxAccelerationMagnitude,
                                   _editorAccelerationRate * Engine::Time::Delta());
    };
    _editorAcceleration = {steer(_editorAcceleration.x, Key::Right, Key::Left),
                           steer(_editorAcceleration.y, Key::Up, Key::Down)};
    return _editorAcceleration;
}

void TiltDriveCommand::StopIfRolling() {
    // Blocked and level frames call this again and again; clearing the flag as it is read sends
    // one stop for each roll.
    if (std::exchange(_isRolling, false)) {
        RawAccelerationMagnitudeUpdated.Raise(0);
        StopRoll();
    }
}

}  // namespace DriveModes
