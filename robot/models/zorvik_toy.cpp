#include "robot/models/zorvik_toy.h"

#include "robot/models/model.h"

namespace Zorvik::Toys {

ToyTypes IZorvikToy::ToyType() const {
    return ToyTypes::Zorvik;
}

ToyPtr MakeZorvikToy(std::shared_ptr<Bridge::INativeBridgeAdapter> adapter, NativeHandle nativeToy,
                     const std::string& discoveryString) {
    return MakeModel<IZorvikToy>(std::move(adapter), nativeToy, discoveryString);
}

}  // namespace Zorvik::Toys
