/*
 * Acts on the choice of a robot model: it turns off the animator's "on" bool, narrows the toy box
 * to that model, raises the event for its kind of link and logs the choice.
 */
#include "app/shell/widgets/robot_selection.h"

#include "engine/device/analytics.h"
#include "engine/scene/world.h"
#include "robot/connection/app_toy_box_singleton.h"

namespace ZorvikVune {

using Zorvik::Toys::ToyTypes;

REGISTER_COMPONENT(RobotSelectionBehaviour);

void RobotSelectionBehaviour::Describe(Engine::Schema<RobotSelectionBehaviour>& schema) {
    schema.Field("localAnimator", &RobotSelectionBehaviour::_localAnimator)
        .Field("bleTypeSelected", &RobotSelectionBehaviour::_bleTypeSelected)
        .Field("classicBtTypeSelected", &RobotSelectionBehaviour::_classicBtTypeSelected)
        .Operation("OnRobotTypeSelected", &RobotSelectionBehaviour::OnRobotTypeSelected);
}

// Only ToyTypes::Zorvik raises the classic Bluetooth event; any other value raises the BLE one.
void RobotSelectionBehaviour::OnRobotTypeSelected(ToyTypes toyType) {
    _localAnimator->SetBool("on", false);
    // Comes before the event, so that a listener which asks for the allowed types finds the new
    // choice.
    ZorvikRam::Connection::AppToyBoxSingleton::Instance()->SetAllowedToyType(toyType);
    (toyType == ToyTypes::Zorvik ? _classicBtTypeSelected : _bleTypeSelected).Invoke();
    Engine::Use<Engine::Analytics>().LogEvent("Connection_TypeSelected", {{"ToyType", ToString(toyType)}});
}

}  // namespace ZorvikVune
