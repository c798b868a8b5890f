#include "robot/models/toy_factory.h"

#include "robot/link/utilities/zorvik_utilities.h"
#include "robot/models/dwix_plus_toy.h"
#include "robot/models/zorvik_jexo_plus_toy.h"
#include "robot/models/zorvik_jexo_toy.h"
#include "robot/models/zorvik_toy.h"
#include "robot/models/zorvik_vune_toy.h"

namespace Zorvik::Toys {
namespace {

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

using DwixPlusToy = Model<IDwixPlusToy>;
using ZorvikToy = Model<IZorvikToy>;
using ZorvikVuneToy = Model<IZorvikVuneToy>;
using ZorvikJexoToy = Model<IZorvikJexoToy>;
using ZorvikJexoPlusToy = Model<IZorvikJexoPlusToy>;

}  // namespace

ToyPtr ToyFactory::CreateToy(std::shared_ptr<Bridge::INativeBridgeAdapter> adapter, NativeHandle nativeToy,
                             const std::string& toyName, const std::string& discoveryString) {
    using namespace Utilities::ZorvikUtilities;
    switch (TypeFromName(PrefixFromName(toyName))) {
        case ToyTypes::DwixPlus:
            return std::make_shared<DwixPlusToy>(adapter, nativeToy, discoveryString);
        case ToyTypes::Zorvik:
            return std::make_shared<ZorvikToy>(adapter, nativeToy, discoveryString);
        case ToyTypes::ZorvikVune:
            return std::make_shared<ZorvikVuneToy>(adapter, nativeToy, discoveryString);
        case ToyTypes::ZorvikJexo:
            return std::make_shared<ZorvikJexoToy>(adapter, nativeToy, discoveryString);
        case ToyTypes::ZorvikJexoPlus:
            return std::make_shared<ZorvikJexoPlusToy>(adapter, nativeToy, discoveryString);
        case ToyTypes::Invalid:
            break;
    }
    return nullptr;
}

}  // namespace Zorvik::Toys
