#include "robot/models/toy_factory.h"

#include "robot/link/utilities/zorvik_utilities.h"
#include "robot/models/model.h"

namespace Zorvik::Toys {

ToyPtr ToyFactory::CreateToy(std::shared_ptr<Bridge::INativeBridgeAdapter> adapter, NativeHandle nativeToy,
                             const std::string& toyName, const std::string& discoveryString) {
    using namespace Utilities::ZorvikUtilities;
    switch (TypeFromName(PrefixFromName(toyName))) {
        case ToyTypes::DwixPlus:
            return MakeDwixPlusToy(std::move(adapter), nativeToy, discoveryString);
        case ToyTypes::Zorvik:
            return MakeZorvikToy(std::move(adapter), nativeToy, discoveryString);
        case ToyTypes::ZorvikVune:
            return MakeZorvikVuneToy(std::move(adapter), nativeToy, discoveryString);
        case ToyTypes::ZorvikJexo:
            return MakeZorvikJexoToy(std::move(adapter), nativeToy, discoveryString);
        case ToyTypes::ZorvikJexoPlus:
            return MakeZorvikJexoPlusToy(std::move(adapter), nativeToy, discoveryString);
        case ToyTypes::Invalid:
            break;
    }
    return nullptr;
}

}  // namespace Zorvik::Toys
