#include "robot/models/zorvik_jexo_toy.h"

#include "robot/models/model.h"

namespace Zorvik::Toys {

ToyTypes IZorvikJexoToy::ToyType() const {
    return ToyTypes::ZorvikJexo;
}

ToyPtr MakeZorvikJexoToy(std::shared_ptr<Bridge::INativeBridgeAdapter> adapter, NativeHandle nativeToy,
                         const std::string& discoveryString) {
    return MakeModel<IZorvikJexoToy>(std::move(adapter), nativeToy, discoveryString);
}

}  // namespace Zorvik::Toys
