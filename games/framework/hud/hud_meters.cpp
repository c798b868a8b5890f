/*
 * Writes values into the labels, images and sliders of the HUD's gauges, and sets the values they
 * start from when a game is initialized. The setters pass values on as given, without clamping
 * them.
 */
#include "games/framework/hud/hud_meters.h"

namespace ZorvikVune::Ui {

REGISTER_COMPONENT(ComboMeter);
REGISTER_COMPONENT(BorderMeter);
REGISTER_COMPONENT(CollectibleCounter);
REGISTER_COMPONENT(StatusBar);
REGISTER_COMPONENT(CollectibleMeter);

void ComboMeter::Describe(Engine::Schema<ComboMeter>& schema) {
    schema.Field("label", &ComboMeter::_label).Field("meter", &ComboMeter::_meter);
}

// The count 3 reads "x3". The number is kept beside the label so that it need not be parsed back.
void ComboMeter::SetComboCount(int count) {
    _count = count;
    _label->SetText(fmt::format("x{}", count));
}

void ComboMeter::SetMeterValue(float value) {
    // Each change plays the update animation, including the reset to 0 in DoInitialize.
    DoAnimation();
    _meter->SetFillAmount(value);
}

void ComboMeter::DoInitialize(const GameManagement::Game&) {
    SetMeterValue(0);
    SetComboCount(0);
}

void BorderMeter::Describe(Engine::Schema<BorderMeter>& schema) {
    schema.Field("meter", &BorderMeter::_meter).Field("borderAnimator", &BorderMeter::_borderAnimator);
}

void CollectibleCounter::Describe(Engine::Schema<CollectibleCounter>& schema) {
    schema.Field("countLabel", &CollectibleCounter::_countLabel);
}

void CollectibleCounter::SetCount(int count) {
    _count = count;
    // The count is already a percentage: 45 reads "45%", with no scaling.
    _countLabel->SetText(fmt::format("{}%", count));
}

void StatusBar::Describe(Engine::Schema<StatusBar>& schema) {
    schema.Field("primaryBar", &StatusBar::_primaryBar).Field("secondaryBar", &StatusBar::_secondaryBar);
}

void StatusBar::DoInitialize(const GameManagement::Game&) {
    // 1 stands for a full bar here, whereas the collectible meter starts from 0.
    SetPrimaryBarValue(1);
    SetSecondaryBarValue(1);
}

void CollectibleMeter::Describe(Engine::Schema<CollectibleMeter>& schema) {
    schema.Field("sliderFill", &CollectibleMeter::_sliderFill).Field("myAnimator", &CollectibleMeter::_myAnimator);
}

void CollectibleMeter::SetMeterValue(float value) {
    // Kept apart from the slider, so that MeterValue returns exactly what was set.
    _count = value;
    _sliderFill->SetValue(value);
}

void CollectibleMeter::AnimateSpecialOff() {
    // Unlike the other two animation calls, this one tolerates a meter with no animator assigned.
    if (_myAnimator) {
        _myAnimator->SetBool("toggle", false);
    }
}

}  // namespace ZorvikVune::Ui
