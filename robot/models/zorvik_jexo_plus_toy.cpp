#include "robot/models/zorvik_jexo_plus_toy.h"

#include "robot/models/model.h"

namespace Zorvik::Toys {

ToyTypes IZorvikJexoPlusToy::ToyType() const {
    return ToyTypes::ZorvikJexoPlus;
}

ToyPtr MakeZorvikJexoPlusToy(std::shared_ptr<Bridge::INativeBridgeAdapter> adapter, NativeHandle nativeToy,
                             const std::string& discoveryString) {
    return MakeModel<IZorvikJexoPlusToy>(std::move(adapter), nativeToy, discoveryString);
}

}  // namespace Zorvik::Toys
