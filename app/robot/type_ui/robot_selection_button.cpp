/*
 * Binds the parts and colours of a list entry to its data and colours the background by selection.
 */
#include "app/robot/type_ui/robot_selection_button.h"

namespace _Vune::Scripts::UI {

REGISTER_COMPONENT(RobotSelectionButton);

void RobotSelectionButton::Describe(Engine::Schema<RobotSelectionButton>& schema) {
    schema.Field("toyLabel", &RobotSelectionButton::_toyLabel)
        .Field("buttonBackground", &RobotSelectionButton::_buttonBackground)
        .Field("button", &RobotSelectionButton::_button)
        .Field("selectedColor", &RobotSelectionButton::_selectedColor)
        .Field("normalColor", &RobotSelectionButton::_normalColor);
}

// Changes this entry alone, so whoever runs the list has to deselect the former one. Until the
// first call the background keeps its own colour.
void RobotSelectionButton::SetIsSelected(bool selected) {
    _isSelected = selected;
    _buttonBackground->SetColor(selected ? _selectedColor : _normalColor);
}

}  // namespace _Vune::Scripts::UI
