#pragma once

// The light channels of the second-generation models, one bit each: the keys of IMultiLedControl::SetLeds.
namespace Zorvik::Toys {

namespace ZorvikVuneToyLed {
enum : int {
    Aiming = 1 << 0,
    BodyRed = 1 << 1,
    BodyGreen = 1 << 2,
    BodyBlue = 1 << 3,
    UserBodyRed = 1 << 4,
    UserBodyGreen = 1 << 5,
    UserBodyBlue = 1 << 6,
};
}

namespace ZorvikJexoToyLed {
enum : int {
    FrontRed = 1 << 0,
    FrontGreen = 1 << 1,
    FrontBlue = 1 << 2,
    BackRed = 1 << 3,
    BackGreen = 1 << 4,
    BackBlue = 1 << 5,
};
}

namespace ZorvikJexoPlusToyLed {
enum : int {
    RearLeftRed = 1 << 0,
    RearLeftGreen = 1 << 1,
    RearLeftBlue = 1 << 2,
    RearCenterRed = 1 << 3,
    RearCenterGreen = 1 << 4,
    RearCenterBlue = 1 << 5,
    RearRightRed = 1 << 6,
    RearRightGreen = 1 << 7,
    RearRightBlue = 1 << 8,
    FrontRightRed = 1 << 9,
    FrontRightGreen = 1 << 10,
    FrontRightBlue = 1 << 11,
    FrontCenterRed = 1 << 12,
    FrontCenterGreen = 1 << 13,
    FrontCenterBlue = 1 << 14,
    FrontLeftRed = 1 << 15,
    FrontLeftGreen = 1 << 16,
    FrontLeftBlue = 1 << 17,
};
}

}  // namespace Zorvik::Toys
