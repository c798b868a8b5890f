#pragma once

#include <memory>
#include <string>

#include "robot/link/toys/toy.h"

namespace Zorvik::Bridge {
class INativeBridgeAdapter;
}

namespace Zorvik::Toys::ToyFactory {

// A robot of the model that the name's prefix stands for; null if there is no such model.
ToyPtr CreateToy(std::shared_ptr<Bridge::INativeBridgeAdapter> adapter, NativeHandle nativeToy,
                 const std::string& toyName, const std::string& discoveryString);

}  // namespace Zorvik::Toys::ToyFactory
