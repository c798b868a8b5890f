#include "games/framework/robot_hold.h"

#include "games/framework/game_state.h"
#include "robot/connection/app_toy_box_singleton.h"

namespace ZorvikVune {

REGISTER_COMPONENT(HoldRobotWhileCovered);

void HoldRobotWhileCovered::Describe(Engine::Schema<HoldRobotWhileCovered>& schema) {
    schema.Field("gameState", &HoldRobotWhileCovered::_gameState)
        .Field("activeToyCriteria", &HoldRobotWhileCovered::_activeToyCriteria)
        .Field("ledSetterProvider", &HoldRobotWhileCovered::_ledSetterProvider)
        .Field("onRobotTakenUp", &HoldRobotWhileCovered::_onRobotTakenUp);
}

// The criteria comes held from data, since a game is made before its HUD is shown.
void HoldRobotWhileCovered::WhenCreated() {
    _gameState->CoveredChanged.Subscribe(this, &HoldRobotWhileCovered::OnCoveredChanged);
    _activeToyCriteria->ActiveToyChanged.Subscribe(this, &HoldRobotWhileCovered::OnActiveToyChanged);
    OnCoveredChanged(_gameState->IsCovered());
}

void HoldRobotWhileCovered::WhenDestroyed() {
    HoldLastColor(false);
}

void HoldRobotWhileCovered::OnCoveredChanged(bool covered) {
    HoldLastColor(covered);
    _activeToyCriteria->SetHeld(covered);
    // A robot that connected meanwhile was kept from the colour that robots were given last; it gets it now that the
    // game has it. One that was there all along has it already, or what it shows instead.
    const ToyPtr& robot = _activeToyCriteria->ActiveToy();
    auto* setter = _ledSetterProvider ? _ledSetterProvider->GetToyLedSetter() : nullptr;
    if (!covered && std::exchange(_robotReadyWhileCovered, false) && robot && setter && setter->LastColorSet()) {
        setter->SetLed(robot.get(), *setter->LastColorSet(), false);
    }
}

void HoldRobotWhileCovered::OnActiveToyChanged(const ToyPtr& former, const ToyPtr& current) {
    if (!former && current) {
        _onRobotTakenUp.Invoke();
    }
}

void HoldRobotWhileCovered::HoldLastColor(bool hold) {
    const auto toyBox = ZorvikRam::Connection::AppToyBoxSingleton::Instance();
    if (hold && !_heldSetter && _ledSetterProvider) {
        if (auto* setter = _ledSetterProvider->GetToyLedSetter()) {
            setter->HoldLastColor();
            _heldSetter = setter;
            if (toyBox) {
                toyBox->ToyReady.Subscribe(
                    this, [this](const Zorvik::Toys::Events::ToyReadyEventArgs&) { _robotReadyWhileCovered = true; });
            }
        }
    } else if (!hold && _heldSetter) {
        std::exchange(_heldSetter, nullptr)->ReleaseLastColor();
        if (toyBox) {
            toyBox->ToyReady.UnsubscribeAll(this);
        }
    }
}

}  // namespace ZorvikVune
