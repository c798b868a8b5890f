#pragma once

#include <string_view>
#include <vector>

namespace Zorvik::Controls {

// The arithmetic of a text like "@var * 0.1 + 2", done from left to right.
class SensorModifier {
public:
    // Throws if an operator is not one of + - * / or lacks its number.
    explicit SensorModifier(std::string_view text);

    float Apply(float value) const;

private:
    struct Step {
        char operation;
        float operand;
    };

    std::vector<Step> _steps;
};

}  // namespace Zorvik::Controls
