#include "engine/device/crash_reports.h"
#include "engine/device/device.h"
#include "engine/scene/world.h"
#include "robot/link/debug/dlog.h"

namespace ZorvikVune {

#ifdef NDEBUG
constexpr bool kIsReleaseBuild = true;
#else
constexpr bool kIsReleaseBuild = false;
#endif

// Silences the console and the robot link in a release build. Tests and tools, which run headless, keep their log.
class DisableDebugLoggingOnReleaseBuildsBehaviour final : public Engine::Component {
    void WhenCreated() override {
        if (kIsReleaseBuild && !Engine::Use<Engine::Device>().IsHeadless()) {
            Engine::Log::SetEnabled(false);
            Zorvik::Debug::DLog::SetSdkLoggingEnabled(false);
        }
    }
};

// Starts crash reporting, on the versions of Android where that is safe.
class CrashReportingInitializer final : public Engine::Component {
    static bool IsBelowAndroid14() {
        constexpr int kAndroid14ApiLevel = 34;
        const Engine::DeviceProfile& profile = Engine::Use<Engine::Device>().Profile();
        if (profile.platform != Engine::Platform::Android) {
            Engine::Log::Info("Failed to get Android version: the platform is {}", Engine::EnumName(profile.platform));
            return false;
        }
        return profile.apiLevel < kAndroid14ApiLevel;
    }

    void WhenCreated() override {
        if (IsBelowAndroid14() && !Engine::Use<Engine::CrashReports>().Start()) {
            Engine::Log::Error("Crash reporting is unavailable, as its file cannot be written. It is not safe to use.");
        }
    }
};

REGISTER_COMPONENT(DisableDebugLoggingOnReleaseBuildsBehaviour);
REGISTER_COMPONENT(CrashReportingInitializer);

}  // namespace ZorvikVune
