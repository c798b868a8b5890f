/*
 * Answers whether a drive mode has to be withheld, from the device's profile, the screen's size or
 * the connected robot. The four components don't depend on one another, and each one works its
 * answer out anew on every call, so an answer can change when another robot connects. Their limits
 * are fields filled through Describe. The classes are local to this file, so the rest of the
 * program meets them through the abstract base and the registrations at the end.
 */
#include "app/drivemodes/drive_mode_restrictors.h"

#include "engine/device/device.h"
#include "engine/render/screen.h"
#include "engine/scene/world.h"
#include "robot/connection/app_toy_box_singleton.h"

namespace ZorvikVune {
namespace {

using Engine::Platform;

const Engine::DeviceProfile& Phone() {
    return Engine::Use<Engine::Device>().Profile();
}

enum class Architecture { Bits64, Bits32 };
ENUM_NAMES(Architecture, Bits64, Bits32);

// On the platforms that it applies to, the mode needs a processor of one width.
class BuildArchitectureDriveModeRestrictor final : public AbstractDriveModeRestrictor {
public:
    static void Describe(Engine::Schema<BuildArchitectureDriveModeRestrictor>& schema) {
        schema.Field("architectureRestrictedTo", &BuildArchitectureDriveModeRestrictor::_architectureRestrictedTo)
            .Field("appliesToAndroid", &BuildArchitectureDriveModeRestrictor::_appliesToAndroid)
            .Field("appliesToIos", &BuildArchitectureDriveModeRestrictor::_appliesToIos);
    }

    bool IsRestricted() const override {
        const bool applies = (_appliesToAndroid && Phone().platform == Platform::Android) ||
                             (_appliesToIos && Phone().platform == Platform::iOS);
        // The field names the width that is allowed, not the one that is shut out. Set to Bits64,
        // a 32-bit phone gives false != true and is restricted; set to Bits32, the same phone
        // gives false != false and is not. With both platform flags off, nothing is restricted.
        return applies && Phone().is64Bit != (_architectureRestrictedTo == Architecture::Bits64);
    }

private:
    Architecture _architectureRestrictedTo = Architecture::Bits64;
    bool _appliesToAndroid = false;
    bool _appliesToIos = false;
};

// The robot that has been connected longest has to be of a listed model.
class ConnectedToyTypeDriveModeRestrictor final : public AbstractDriveModeRestrictor {
public:
    static void Describe(Engine::Schema<ConnectedToyTypeDriveModeRestrictor>& schema) {
        schema.Field("allowedToyTypes", &ConnectedToyTypeDriveModeRestrictor::_allowedToyTypes);
    }

    bool IsRestricted() const override {
        const auto toy = ZorvikRam::Connection::AppToyBoxSingleton::FirstToy();
        // Having no robot counts as restricted, and has to be tested first because the search
        // dereferences the pointer. An empty list restricts every model.
        return !toy || std::ranges::find(_allowedToyTypes, toy->ToyType()) == _allowedToyTypes.end();
    }

private:
    std::vector<Zorvik::Toys::ToyTypes> _allowedToyTypes;
};

class GyroRequiredDriveModeRestrictor final : public AbstractDriveModeRestrictor {
public:
    bool IsRestricted() const override { return !Phone().gyroscope; }
};

// For modes in which the phone is swung.
class NotATabletDriveModeRestrictor final : public AbstractDriveModeRestrictor {
public:
    static void Describe(Engine::Schema<NotATabletDriveModeRestrictor>& schema) {
        schema.Field("minUpperPixelsDimensionForTablet", &NotATabletDriveModeRestrictor::_minUpperPixelsDimension)
            .Field("minDiagonalInchesForTablet", &NotATabletDriveModeRestrictor::_minDiagonalInches);
    }

    bool IsRestricted() const override {
        // All three tests must hold: enough pixels on the longer side, not the editor, and a
        // diagonal above the limit. At the defaults, 1536 by 2048 pixels at 320 dpi is 2560 / 320
        // = 8 inches and restricted, while 1080 by 1920 at 440 dpi is about 5 inches and is not.
        return std::max(Engine::kScreenWidth, Engine::kScreenHeight) >= static_cast<float>(_minUpperPixelsDimension) &&
               Phone().platform != Platform::Editor &&
               glm::length(Engine::kScreenSize) / Phone().dpi > _minDiagonalInches;
    }

private:
    int _minUpperPixelsDimension = 800;
    float _minDiagonalInches = 6.5f;
};

}  // namespace

REGISTER_COMPONENT(BuildArchitectureDriveModeRestrictor);
REGISTER_COMPONENT(ConnectedToyTypeDriveModeRestrictor);
REGISTER_COMPONENT(GyroRequiredDriveModeRestrictor);
REGISTER_COMPONENT(NotATabletDriveModeRestrictor);

}  // namespace ZorvikVune
