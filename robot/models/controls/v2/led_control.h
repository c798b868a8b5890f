#pragma once

#include "robot/link/toys/toy.h"
#include "robot/models/controls/led_control.h"

namespace Zorvik::Controls::v2 {

// Sends the mask command that is as wide as the model's lights need.
class LedControl final : public ILedControl, public IMultiLedControl {
public:
    explicit LedControl(Toys::IToy& toy) : _toy(toy) {}

    void SetLeds(const std::map<int, std::uint8_t>& values) override;

private:
    Toys::IToy& _toy;
};

}  // namespace Zorvik::Controls::v2
