/*
 * Showing and dismissing are handed on to an inner controller that works on several animators, and
 * the creation step decides which ones it gets. That step walks the buttons in their listed order,
 * destroys the forbidden ones and appends the rest to the inner controller's list with growing
 * delays. The inner controller's Dismissed event is raised again as this object's own, so a
 * listener needs to know only the outer one.
 */
#include "app/drivemodes/drive_mode_restrictors.h"
#include "app/shell/flow/ui_element_lifecycle.h"

namespace DriveModes {

using namespace ZorvikVune;

// The picker: drops the buttons of the modes that a restrictor forbids, and shows the others one after another.
class DriveModeSelectionLifecycleController final : public AbstractUiElementLifecycleController {
public:
    static void Describe(Engine::Schema<DriveModeSelectionLifecycleController>& schema) {
        schema.Base<AbstractUiElementLifecycleController>()
            .Field("lifecycleController", &DriveModeSelectionLifecycleController::_lifecycleController)
            .Field("driveModeButtons", &DriveModeSelectionLifecycleController::_driveModeButtons)
            .Field("baseButtonDelay", &DriveModeSelectionLifecycleController::_baseButtonDelay)
            .Field("delayInterval", &DriveModeSelectionLifecycleController::_delayInterval);
    }

    void Display() override { _lifecycleController->Display(); }
    void Dismiss() override { _lifecycleController->Dismiss(); }

private:
    void WhenCreated() override {
        _lifecycleController->Dismissed.Subscribe(this, [this] { Dismissed.Invoke(); });
        float delay = _baseButtonDelay;
        for (const auto& button : _driveModeButtons) {
            if (!button) {
                continue;
            }
            const auto restrictors = button->GetAll<AbstractDriveModeRestrictor>();
            // One restrictor that says yes is enough, and a button without restrictors is kept.
            if (std::ranges::any_of(restrictors, &AbstractDriveModeRestrictor::IsRestricted)) {
                button->Destroy();
            } else {
                auto* broadcaster = button->Get<UiTrellon::AnimatorStateBroadcasterBehaviour>();
                _lifecycleController->LifecycleInfos.push_back({broadcaster, delay, true});
                // Only a kept button moves the delay on, so a destroyed one leaves no gap. With a
                // base of 0.2, an interval of 0.1 and the second of three buttons forbidden, the
                // other two get 0.2 and 0.3.
                delay += _delayInterval;
            }
        }
    }

    Engine::Ref<MultipleAnimatorsUiElementLifecycleController> _lifecycleController;
    std::vector<Engine::Ref<Engine::Object>> _driveModeButtons;
    float _baseButtonDelay = 0;
    float _delayInterval = 0;
};

REGISTER_COMPONENT(DriveModeSelectionLifecycleController);

}  // namespace DriveModes
