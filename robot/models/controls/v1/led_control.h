#pragma once

#include "robot/models/controls/led_control.h"

namespace Zorvik::Controls::v1 {

// Has nothing to offer: see SetMainLed and SetBackLedBrightness of the robot itself.
class LedControl final : public ILedControl {};

}  // namespace Zorvik::Controls::v1
