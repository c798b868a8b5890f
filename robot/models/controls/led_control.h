#pragma once

#include <cstdint>
#include <map>

namespace Zorvik::Controls {

// Marks a robot's light control. First-generation lights are set through the robot's own commands.
class ILedControl {
public:
    virtual ~ILedControl() = default;
};

// Sets several light channels with one command.
class IMultiLedControl {
public:
    virtual ~IMultiLedControl() = default;

    // From the bits of the model's channels to their brightness.
    virtual void SetLeds(const std::map<int, std::uint8_t>& values) = 0;
};

class IToyLedControl {
public:
    virtual ~IToyLedControl() = default;

    virtual ILedControl& LedControl() = 0;
};

class IToyMultiLedControl {
public:
    virtual ~IToyMultiLedControl() = default;

    virtual IMultiLedControl& MultiLedControl() = 0;
};

}  // namespace Zorvik::Controls
