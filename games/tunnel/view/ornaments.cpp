/*
 * Holds small independent components that dress the scene: two that turn their objects, one that
 * reveals children at game over, a counter of kills in a streak, and two plain markers. They share
 * no state. The turning towards a camera runs just before that camera draws, the spin and the
 * streak run each frame, and the rest waits for events.
 */
#include "games/tunnel/view/ornaments.h"

#include "engine/device/preferences.h"
#include "engine/scene/world.h"
#include "games/tunnel/countdown.h"

namespace ZorvikVune::Games::Rivizaru {
namespace {

constexpr float kComboSeconds = 2.5f;

}  // namespace

REGISTER_COMPONENT(LookAtCamera);
REGISTER_COMPONENT(ConstantRotation);
REGISTER_COMPONENT(ActivateChildrenOnGameOver);
REGISTER_COMPONENT(ComboText);
// The registered name differs from the class name, so look for this one where components are
// named.
REGISTER_COMPONENT_AS(Coin, "TunnelCoin");
REGISTER_COMPONENT(CoinGenerator);

void LookAtCamera::Describe(Engine::Schema<LookAtCamera>& schema) {
    schema.Field("targetCamera", &LookAtCamera::_targetCamera).Field("lookVector", &LookAtCamera::_lookVector);
}

void LookAtCamera::FirstFrame() {
    // The main camera stands in for an unset one. If there is none either, nothing is subscribed
    // and the object keeps its rotation.
    if (!_targetCamera) {
        Engine::Log::Error("No camera found, using Camera.main!");
        _targetCamera = Engine::Camera::Main();
    }
    if (_targetCamera) {
        _targetCamera->BeforeDrawing.Subscribe(this, &LookAtCamera::Turn);
    }
}

void LookAtCamera::Turn() {
    // Disabling does not end the subscription, so the state is tested at each call.
    if (IsActiveAndEnabled()) {
        Owner().SetRotation(
            Engine::FromToRotation(_lookVector, _targetCamera->Owner().Position() - Owner().Position()));
    }
}

void ConstantRotation::Describe(Engine::Schema<ConstantRotation>& schema) {
    schema.Field("degreesPerSecond", &ConstantRotation::_degreesPerSecond);
}

void ConstantRotation::EachFrame() {
    // The step is multiplied on the right, which makes it turn about the object's own axes. At 90
    // degrees per second, a frame of 0.02 s adds 1.8 degrees. Normalizing keeps rounding errors
    // from building up over many frames.
    Owner().SetLocalRotation(
        glm::normalize(Owner().LocalRotation() * Engine::FromEuler(_degreesPerSecond * Engine::Time::Delta())));
}

void ActivateChildrenOnGameOver::Describe(Engine::Schema<ActivateChildrenOnGameOver>& schema) {
    schema.Operation("Events_GameOver", &ActivateChildrenOnGameOver::Events_GameOver);
}

void ActivateChildrenOnGameOver::SetChildrenActive(bool active) {
    // Only the children are switched; the owner stays as it is.
    for (int i = 0; i < Owner().ChildCount(); ++i) {
        Owner().Child(i).SetActive(active);
    }
}

void ComboText::Describe(Engine::Schema<ComboText>& schema) {
    schema.Field("comboText", &ComboText::_comboText)
        .Field("comboUIText", &ComboText::_comboUIText)
        .Operation("AwardKill", &ComboText::AwardKill);
}

void ComboText::AwardKill() {
    _comboUIText->SetText(std::to_string(++_comboCount));
    // The time is set anew, not added: a kill with 1 s left makes it 2.5 s, not 3.5 s.
    _comboTimer = kComboSeconds;
}

void ComboText::EachFrame() {
    if (_comboTimer <= 0) {
        return;
    }
    if (CountDown(_comboTimer)) {
        _comboCount = 0;
    }
    _comboText->SetActive(_comboCount > 0);
    Engine::Use<Engine::Preferences>().SetInt("Combo_Counter", _comboCount);
}

}  // namespace ZorvikVune::Games::Rivizaru
