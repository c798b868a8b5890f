#pragma once

#include "robot/commands/command_table.h"
#include "robot/models/first_generation_commands.h"
#include "robot/models/first_generation_toy.h"

namespace Zorvik::Commands {

// What the programmable robot understands.
// clang-format off
using DwixPlusCommands = CommandTable<
    FirstGenerationCommands,
    SentTo<
        kNoTarget,
        Core::GetFactoryConfigBlockCrcCommand,
        Zorvik::GetSkuCommand>>;
// clang-format on

}  // namespace Zorvik::Commands

namespace Zorvik::Toys {

// The programmable robot: the first generation over Bluetooth LE.
class IDwixPlusToy : public FirstGenerationToy, public Commands::DwixPlusCommands {
public:
    using FirstGenerationToy::FirstGenerationToy;

    // Defined in the model's own file, which alone then writes out the model's type information.
    ToyTypes ToyType() const final;
};

}  // namespace Zorvik::Toys
