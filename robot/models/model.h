#pragma once

#include <memory>
#include <string>

#include "robot/link/toys/toy.h"

namespace Zorvik::Bridge {
class INativeBridgeAdapter;
}

// Each model is made in a file of its own: a model lists about a hundred rows, and one file that made all five was the
// slowest of the build by far.
namespace Zorvik::Toys {

ToyPtr MakeDwixPlusToy(std::shared_ptr<Bridge::INativeBridgeAdapter> adapter, NativeHandle nativeToy,
                       const std::string& discoveryString);
ToyPtr MakeZorvikToy(std::shared_ptr<Bridge::INativeBridgeAdapter> adapter, NativeHandle nativeToy,
                     const std::string& discoveryString);
ToyPtr MakeZorvikVuneToy(std::shared_ptr<Bridge::INativeBridgeAdapter> adapter, NativeHandle nativeToy,
                         const std::string& discoveryString);
ToyPtr MakeZorvikJexoToy(std::shared_ptr<Bridge::INativeBridgeAdapter> adapter, NativeHandle nativeToy,
                         const std::string& discoveryString);
ToyPtr MakeZorvikJexoPlusToy(std::shared_ptr<Bridge::INativeBridgeAdapter> adapter, NativeHandle nativeToy,
                             const std::string& discoveryString);

// A model made ready for use: its commands bound to the robot, and its controls built on them.
template <class Interface>
class Model final : public Interface {
public:
    Model(std::shared_ptr<Bridge::INativeBridgeAdapter> adapter, NativeHandle nativeToy, const std::string& ds)
        : Interface(std::move(adapter), nativeToy, ds) {
        this->Bind(*this);
        this->BuildControls();
    }
};

template <class Interface>
ToyPtr MakeModel(std::shared_ptr<Bridge::INativeBridgeAdapter> adapter, NativeHandle nativeToy,
                 const std::string& discoveryString) {
    return std::make_shared<Model<Interface>>(std::move(adapter), nativeToy, discoveryString);
}

}  // namespace Zorvik::Toys
