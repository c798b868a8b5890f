// The notice, shown once, that the app has a new name.

#include "app/shell/dialogs/dialog_openers.h"
#include "engine/device/preferences.h"

namespace ZorvikVune {
namespace {

constexpr std::string_view kShouldShowRebrandingModalKey = "ShouldShowRebrandingModal";

// Whoever has launched the app less often never knew its old name.
constexpr int kLeastLaunchCount = 3;

// Decides at start-up whether this run shows the notice.
class ShouldShowRebrandingModalBehaviour final : public SingletonBehaviour<ShouldShowRebrandingModalBehaviour> {
public:
    static bool ShouldShowRebrandingModal() { return Instance() && Instance()->_shouldShow; }

    static void SetShouldShowRebrandingModalFalse() {
        Engine::Use<Engine::Preferences>().SetInt(kShouldShowRebrandingModalKey, 0);
    }

private:
    void FirstFrame() override {
        const auto& preferences = Engine::Use<Engine::Preferences>();
        if (preferences.GetInt(kShouldShowRebrandingModalKey, 1) != 1) {
            return;
        }
        _shouldShow = preferences.GetInt("LaunchCount", 1) >= kLeastLaunchCount;
        if (!_shouldShow) {
            SetShouldShowRebrandingModalFalse();
        }
    }

    bool _shouldShow = false;
};

// The decision stands for the whole run, so this belongs on an object that starts only once.
class ShowRebrandingModalBehaviour final : public Engine::Component {
public:
    static void Describe(Engine::Schema<ShowRebrandingModalBehaviour>& schema) {
        schema.Field("priorityModalDialog", &ShowRebrandingModalBehaviour::_priorityModalDialog);
    }

private:
    void FirstFrame() override {
        if (ShouldShowRebrandingModalBehaviour::ShouldShowRebrandingModal()) {
            _priorityModalDialog->OpenDialog();
            ShouldShowRebrandingModalBehaviour::SetShouldShowRebrandingModalFalse();
        }
    }

    Engine::Ref<OpenPriorityModalDialogBehaviour> _priorityModalDialog;
};

}  // namespace

REGISTER_COMPONENT(ShouldShowRebrandingModalBehaviour);
REGISTER_COMPONENT(ShowRebrandingModalBehaviour);

}  // namespace ZorvikVune
