#pragma once

#include "robot/commands/command_table.h"
#include "robot/models/first_generation_commands.h"
#include "robot/models/first_generation_toy.h"

namespace Zorvik::Toys {

// The first robot, reached over classic Bluetooth.
class IZorvikToy : public FirstGenerationToy, public Commands::FirstGenerationCommands {
public:
    using FirstGenerationToy::FirstGenerationToy;

    ToyTypes ToyType() const final { return ToyTypes::Zorvik; }
};

}  // namespace Zorvik::Toys
