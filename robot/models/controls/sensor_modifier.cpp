/*
 * Parses a modifier's text once, on construction, into a list of operator and number pairs, which
 * Apply then runs over each reading without touching the text again.
 */
#include "robot/models/controls/sensor_modifier.h"

#include <stdexcept>

#include <fmt/core.h>

#include "engine/core/text.h"

namespace Zorvik::Controls {

SensorModifier::SensorModifier(std::string_view text) {
    const std::vector<std::string> tokens = Engine::Split(Engine::Trim(text), ' ');
    // The first token stands for the reading and is skipped unread, so operators sit at odd
    // indices, each with its number after it.
    for (std::size_t i = 1; i < tokens.size(); i += 2) {
        const std::string& operation = tokens[i];
        const auto operand = i + 1 < tokens.size() ? Engine::ParseNumber<float>(tokens[i + 1]) : std::nullopt;
        if (operation.size() != 1 || !Engine::Contains("+-*/", operation) || !operand) {
            throw std::invalid_argument(fmt::format("Bad sensor modifier \"{}\"", text));
        }
        _steps.push_back({operation[0], *operand});
    }
}

float SensorModifier::Apply(float value) const {
    // There is no precedence: steps + 2 and * 3 turn 1 into 9, not 7.
    for (const auto [operation, operand] : _steps) {
        switch (operation) {
            case '+':
                value += operand;
                break;
            case '-':
                value -= operand;
                break;
            case '*':
                value *= operand;
                break;
            // Only '/' gets here, as the constructor refuses other operators.
            default:
                value /= operand;
        }
    }
    return value;
}

}  // namespace Zorvik::Controls
