#pragma once

#include <string_view>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "robot/link/toys/toy.h"

namespace ZorvikVune::ToyInterfaceUtility {

// The robot as an interface that it is expected to have; if it lacks it, null and a logged error.
template <class Interface>
Interface* TryCastExpectedValidObject(Zorvik::Toys::IToy* toy, std::string_view customErrorMessage = {}) {
    auto* cast = dynamic_cast<Interface*>(toy);
    if (!cast && customErrorMessage.empty()) {
        Engine::Log::Error("{} does not implement {}", toy ? toy->Name() : "null", Engine::TypeName(typeid(Interface)));
    } else if (!cast) {
        Engine::Log::Error("{}", customErrorMessage);
    }
    return cast;
}

}  // namespace ZorvikVune::ToyInterfaceUtility
