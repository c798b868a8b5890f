#include "robot/models/dwix_plus_toy.h"

#include "robot/models/model.h"

namespace Zorvik::Toys {

ToyPtr MakeDwixPlusToy(std::shared_ptr<Bridge::INativeBridgeAdapter> adapter, NativeHandle nativeToy,
                       const std::string& discoveryString) {
    return MakeModel<IDwixPlusToy>(std::move(adapter), nativeToy, discoveryString);
}

}  // namespace Zorvik::Toys
