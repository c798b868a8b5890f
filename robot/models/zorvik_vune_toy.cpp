/*
 * Builds the small robot's model from a bridge adapter and a native handle, and holds the
 * out-of-line override that reports its type.
 */
#include "robot/models/zorvik_vune_toy.h"

#include "robot/models/model.h"

namespace Zorvik::Toys {

ToyTypes IZorvikVuneToy::ToyType() const {
    return ToyTypes::ZorvikVune;
}

ToyPtr MakeZorvikVuneToy(std::shared_ptr<Bridge::INativeBridgeAdapter> adapter, NativeHandle nativeToy,
                         const std::string& discoveryString) {
    return MakeModel<IZorvikVuneToy>(std::move(adapter), nativeToy, discoveryString);
}

}  // namespace Zorvik::Toys
