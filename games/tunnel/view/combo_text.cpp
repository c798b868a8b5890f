/*
 * Counts kills that follow one another closely and keeps the count in the preferences. A kill
 * raises the count and restarts a timer; the frame step, which runs on only while that timer is
 * above zero, shows or hides the text and stores the count.
 */
#include "games/tunnel/view/combo_text.h"

#include "engine/device/preferences.h"
#include "engine/scene/world.h"
#include "games/tunnel/countdown.h"

namespace ZorvikVune::Games::Rivizaru {

namespace {

constexpr float kComboSeconds = 2.5f;

}  // namespace

REGISTER_COMPONENT(ComboText);

void ComboText::Describe(Engine::Schema<ComboText>& schema) {
    schema.Field("comboText", &ComboText::_comboText)
        .Field("comboUIText", &ComboText::_comboUIText)
        .Operation("AwardKill", &ComboText::AwardKill);
}

void ComboText::AwardKill() {
    _comboUIText->SetText(std::to_string(++_comboCount));
    _comboTimer = kComboSeconds;
}

void ComboText::EachFrame() {
    if (_comboTimer <= 0) {
        return;
    }
    if (CountDown(_comboTimer)) {
        _comboCount = 0;
    }
    // This follows the reset, so the frame that clears the count also hides the text and stores 0.
    _comboText->SetActive(_comboCount > 0);
    Engine::Use<Engine::Preferences>().SetInt("Combo_Counter", _comboCount);
}

}  // namespace ZorvikVune::Games::Rivizaru
