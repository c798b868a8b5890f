/*
 * Packs a map of light bits and brightnesses into one mask and one list, and sends them with the
 * command that fits the model. For other models, or an empty map, nothing is sent.
 */
#include "robot/models/controls/v2/led_control.h"

#include "robot/commands/v2/io.h"

namespace Zorvik::Controls::v2 {

using namespace Commands::Io;
using Toys::ToyTypes;

void LedControl::SetLeds(const std::map<int, std::uint8_t>& values) {
    std::uint32_t mask = 0;
    std::vector<std::uint8_t> brightnesses;
    // The map iterates in ascending order of bit, which puts the brightnesses in the order of the
    // mask's bits: {1: 0, 2: 255} gives mask 3 and the list 0, 255. Each key should therefore be a
    // single bit, within the width of the model's mask.
    for (const auto& [bit, brightness] : values) {
        mask |= static_cast<std::uint32_t>(bit);
        brightnesses.push_back(brightness);
    }
    if (mask == 0) {
        return;
    }
    const ToyTypes type = _toy.ToyType();
    if (type == ToyTypes::ZorvikJexo) {
        if (auto* command = _toy.As<ISetAllLedsWith8BitMaskCommand>()) {
            command->SetAllLedsWith8BitMask(static_cast<std::uint8_t>(mask), brightnesses);
        }
    } else if (type == ToyTypes::ZorvikVune) {
        if (auto* command = _toy.As<ISetAllLedsWith16BitMaskCommand>()) {
            command->SetAllLedsWith16BitMask(static_cast<std::uint16_t>(mask), brightnesses);
        }
    } else if (type == ToyTypes::ZorvikJexoPlus) {
        if (auto* command = _toy.As<ISetAllLedsWith32BitMaskCommand>()) {
            command->SetAllLedsWith32BitMask(mask, brightnesses);
        }
    }
}

}  // namespace Zorvik::Controls::v2
