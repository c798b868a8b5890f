#include "app/services/app_version.h"
#include "engine/device/device.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"

namespace ZorvikVune::AssetManagement {

// Shows the app's version and its code: "1.0.0 (1)".
class AppVersionDisplay final : public Engine::Component {
public:
    static void Describe(Engine::Schema<AppVersionDisplay>& schema) {
        schema.Field("versionText", &AppVersionDisplay::_versionText);
    }

private:
    void FirstFrame() override {
        const int code = Engine::Use<Engine::Device>().VersionCode();
        _versionText->SetText(fmt::format("{} ({})", AppVersion::CurrentVersion().ToString(), code));
    }

    Engine::Ref<Engine::Text> _versionText;
};

// Labels a staging build. It hides itself, so it is seen only if something shows it again.
class StagingWatermark final : public Engine::Component {
    void WhenCreated() override {
        Owner().Require<Engine::Text>().SetText("Dev " + AppVersion::CurrentVersion().ToString());
        Owner().SetActive(false);
    }
};

REGISTER_COMPONENT(AppVersionDisplay);
REGISTER_COMPONENT(StagingWatermark);

}  // namespace ZorvikVune::AssetManagement
