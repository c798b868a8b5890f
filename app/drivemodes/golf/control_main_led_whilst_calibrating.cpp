/*
 * Ties the aiming state to a colour: the notifier's event drives Apply, which sets the aiming
 * colour at the start and restores the former one at the end. Whether to take part at all is
 * decided once, in the first frame, so a robot that changes later does not alter the choice.
 */
#include "app/robot/matrix/matrix_animation_manager.h"
#include "app/shell/widgets/aim_interfaces.h"
#include "engine/scene/component.h"

namespace DriveModes::Golf {

using _Vune::Scripts::JexoMatrixAnimations::JexoJavascriptMatrixAnimationManagerBehaviour;

// Shows a colour on the robot while the user aims, unless the robot's light is its matrix and that is being animated.
class ControlMainLedWhilstCalibrating final : public Engine::Component {
public:
    static void Describe(Engine::Schema<ControlMainLedWhilstCalibrating>& schema) {
        schema.Field("aimingColor", &ControlMainLedWhilstCalibrating::_aimingColor)
            .Field("aimNotifier", &ControlMainLedWhilstCalibrating::_aimNotifier)
            .Field("colorSetter", &ControlMainLedWhilstCalibrating::_colorSetter);
    }

private:
    void FirstFrame() override {
        const auto* manager = JexoJavascriptMatrixAnimationManagerBehaviour::Instance();
        if (!manager || !manager->CanControlCurrentToy()) {
            _aimNotifier->OnCalibrationStateChanged().Subscribe(this, &ControlMainLedWhilstCalibrating::Apply);
            // The event tells of changes only, so the present state is applied by hand. If the
            // user is not aiming yet, this restores the colour at once.
            Apply(_aimNotifier->IsCalibrating());
        }
    }

    void Apply(bool isAiming) {
        if (isAiming) {
            _colorSetter->SetColor(_aimingColor);
        } else {
            _colorSetter->RestoreColor();
        }
    }

    Engine::Color _aimingColor = Engine::kBlack;
    Engine::Ref<IAimNotifier> _aimNotifier;
    Engine::Ref<IColorSetter> _colorSetter;
};

REGISTER_COMPONENT(ControlMainLedWhilstCalibrating);

}  // namespace DriveModes::Golf
