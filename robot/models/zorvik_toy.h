#pragma once

#include "robot/commands/command_table.h"
#include "robot/models/first_generation_commands.h"
#include "robot/models/first_generation_toy.h"

namespace Zorvik::Toys {

// The first robot, reached over classic Bluetooth.
class IZorvikToy : public FirstGenerationToy, public Commands::FirstGenerationCommands {
public:
    using FirstGenerationToy::FirstGenerationToy;

    // Defined in the model's own file, which alone then writes out the model's type information.
    ToyTypes ToyType() const final;
};

}  // namespace Zorvik::Toys
