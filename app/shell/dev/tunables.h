#pragma once

#include <string>

#include "engine/core/event.h"

namespace ZorvikVune::DevUtilities {

// A number that the tuning panel can read and change.
class IFloatTunable {
public:
    virtual ~IFloatTunable() = default;

    virtual float TunableFloat() const = 0;
    virtual void SetTunableFloat(float value) = 0;
    virtual std::string TunableFloatDescription() const = 0;
};

// A live number that the tuning panel can show.
class IFloatValueReporter {
public:
    virtual ~IFloatValueReporter() = default;

    virtual std::string FloatDescription() const = 0;

    Engine::Event<float> CurrentFloatValueUpdated;
};

}  // namespace ZorvikVune::DevUtilities
