#include "robot/models/dwix_plus_toy.h"

#include "robot/models/model.h"

namespace Zorvik::Toys {

ToyTypes IDwixPlusToy::ToyType() const {
    return ToyTypes::DwixPlus;
}

ToyPtr MakeDwixPlusToy(std::shared_ptr<Bridge::INativeBridgeAdapter> adapter, NativeHandle nativeToy,
                       const std::string& discoveryString) {
    return MakeModel<IDwixPlusToy>(std::move(adapter), nativeToy, discoveryString);
}

}  // namespace Zorvik::Toys
