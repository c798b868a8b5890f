/*
 * Joins a label, a background and a button into one entry of a list. The robot's name is stored
 * nowhere but in the label, so RobotName gives back the text on show. Clicks are left to the
 * list's owner, who reaches them through Button().
 */
#pragma once

#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace _Vune::Scripts::UI {

// One robot's name in a list of which the user picks one.
class RobotSelectionButton final : public Engine::Component {
public:
    static void Describe(Engine::Schema<RobotSelectionButton>& schema);

    bool IsSelected() const { return _isSelected; }
    void SetIsSelected(bool selected);
    std::string RobotName() const { return _toyLabel->GetText(); }
    void SetRobotName(std::string name) { _toyLabel->SetText(std::move(name)); }
    Engine::Button& Button() const { return *_button; }

private:
    Engine::Ref<Engine::Text> _toyLabel;
    Engine::Ref<Engine::Graphic> _buttonBackground;
    Engine::Ref<Engine::Button> _button;
    Engine::Color _selectedColor;
    Engine::Color _normalColor;
    bool _isSelected = false;
};

}  // namespace _Vune::Scripts::UI
