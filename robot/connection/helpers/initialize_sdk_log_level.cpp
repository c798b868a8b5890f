#include "engine/scene/component.h"
#include "robot/link/debug/dlog.h"

namespace ZorvikRam {

enum class SdkLogLevel { Error, Warn, LowLevel, Verbose };
ENUM_NAMES(SdkLogLevel, Error, Warn, LowLevel, Verbose);

// Switches the robot kit's log on. Whichever level is asked for, only errors are reported.
class InitializeSdkLogLevel final : public Engine::Component {
public:
    static void Describe(Engine::Schema<InitializeSdkLogLevel>& schema) {
        schema.Field("sdkLogLevel", &InitializeSdkLogLevel::_sdkLogLevel)
            .Operation("SetSdkLogLevel", &InitializeSdkLogLevel::SetSdkLogLevel);
    }

    void SetSdkLogLevel(SdkLogLevel) { Zorvik::Debug::DLog::SetMinLogLevel(Zorvik::Debug::DLog::LogLevel::Error); }

private:
    void FirstFrame() override { SetSdkLogLevel(_sdkLogLevel); }

    SdkLogLevel _sdkLogLevel = SdkLogLevel::Error;
};

REGISTER_COMPONENT(InitializeSdkLogLevel);

}  // namespace ZorvikRam
