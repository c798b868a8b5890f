/*
 * Tells by the device's model text whether the app runs on a Kindle. Lower-casing first makes the
 * match ignore case: "Amazon KFTT" passes on "amazon" and "kf".
 */
#include "app/shell/utilities/device_model.h"

#include "engine/core/text.h"
#include "engine/device/device.h"
#include "engine/scene/world.h"

namespace ZorvikVune::DeviceModelUtilities {

bool IsKindleDevice() {
    const std::string model = Engine::ToLower(Engine::Use<Engine::Device>().Profile().model);
    return Engine::Contains(model, "amazon") && (Engine::Contains(model, "kindle") || Engine::Contains(model, "kf"));
}

}  // namespace ZorvikVune::DeviceModelUtilities
