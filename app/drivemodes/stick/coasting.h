#pragma once

#include "robot/connection/interaction/roll_drive_command.h"

namespace DriveModes {

// Takes one frame's drag off a speed, where 1 is full speed, and gives the speed to roll at during that frame.
inline std::uint8_t CoastOneFrame(float& speed, float dragCoefficient) {
    const float before = speed;
    speed = std::max(0.0f, before - Engine::Time::Delta() * dragCoefficient * before);
    return ZorvikRam::ToyInteraction::SpeedByte((before + speed) / 2);
}

}  // namespace DriveModes
