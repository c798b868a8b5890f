/*
 * Answers questions about the phone from the engine's Device each time Check is called, without
 * keeping any result.
 */
#include "engine/device/device.h"
#include "engine/graph/task.h"
#include "engine/scene/world.h"

// Graph conditions about the phone.
namespace ZorvikVune {
namespace {

using Engine::Device;
using Engine::Platform;
using Engine::Use;

class IsPlatformIOSConditionTask final : public Engine::ConditionTask {
    bool Check() override { return Use<Device>().GetPlatform() == Platform::iOS; }
};

class IsGreaterThanAndroidApiLevelConditionTask final : public Engine::ConditionTask {
public:
    static void Describe(Engine::Schema<IsGreaterThanAndroidApiLevelConditionTask>& schema) {
        schema.Field("apiLevel", &IsGreaterThanAndroidApiLevelConditionTask::_apiLevel);
    }

private:
    bool Check() override {
        // The comparison is strict: with apiLevel 30, level 30 fails and 31 holds. The platform is
        // tested first, so on anything but Android the condition fails whatever the field says.
        return Use<Device>().GetPlatform() == Platform::Android && Use<Device>().Profile().apiLevel > _apiLevel;
    }

    int _apiLevel = 0;
};

}  // namespace

REGISTER_TASK(IsPlatformIOSConditionTask);
REGISTER_TASK(IsGreaterThanAndroidApiLevelConditionTask);

}  // namespace ZorvikVune
