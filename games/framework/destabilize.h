#pragma once

#include "app/robot/extensions/toy_stabilization_setter.h"

namespace ZorvikVune::Games {

// Switches the robot's stabilisation off again and again, since whatever else talks to the robot may switch it back on.
Engine::Routine Destabilize(Engine::Ref<RamExtensions::ToyStabilizationSetter> setter);

}  // namespace ZorvikVune::Games
