/*
 * Keeps the wish to show apart from the animator: a frame step passes that wish on and, once the
 * way out has played, sends the text back to its pool. A second component counts down while it is
 * armed, then hides its text and disarms itself.
 */
#include "games/framework/effects/flying_text.h"

namespace Zorvik {

REGISTER_COMPONENT(FlyingText);

void FlyingText::Describe(Engine::Schema<FlyingText>& schema) {
    schema.Base<Pausable>().Field("animator", &FlyingText::_animator).Field("text", &FlyingText::_text);
}

void FlyingText::Show() {
    if (_animator) {
        _animator->SetBool("on", true);
        _wantsShow = true;
    }
}

void FlyingText::Hide() {
    if (_animator) {
        _animator->SetBool("on", false);
        _wantsShow = false;
    }
}

void FlyingText::Restart() {
    if (_animator) {
        _animator->Play(_animator->CurrentState().name, 0, _animator->NormalizedTime());
    }
}

void FlyingText::OnSpawned(bool /*wasInPlay*/) {
    _wantsShow = true;
    _spawned = true;
}

void FlyingText::OnDespawned() {
    _spawned = false;
    SetText("INACTIVE");
}

void FlyingText::OnPauseGame() {
    if (_animator) {
        _animator->SetSpeed(0);
    }
}

void FlyingText::OnResumeGame() {
    if (_animator) {
        _animator->SetSpeed(1);
    }
}

void FlyingText::EachFrame() {
    // Not set back at a spawn, so a copy waits only once in its life. With frames of 0.03 s, 0.1
    // runs through 0.07, 0.04 and 0.01 to -0.02 and passes at the fourth.
    _delay -= Engine::Time::Delta();
    if (_delay >= 0 || !_spawned || !_animator) {
        return;
    }
    // A spawn sets only the wish, so this is what turns the animator on for it.
    _animator->SetBool("on", _wantsShow);
    // A text just spawned may still be in Off; without the first test it would go straight back.
    if (!_wantsShow && _animator->IsTagged("Off")) {
        ReturnToPool();
    }
}

}  // namespace Zorvik

namespace ZorvikVune::Games {

REGISTER_COMPONENT(DismissAfterSeconds);

void DismissAfterSeconds::Describe(Engine::Schema<DismissAfterSeconds>& schema) {
    schema.Pausable()
        .Field("secondsToDismiss", &DismissAfterSeconds::_secondsToDismiss)
        .Field("flyingText", &DismissAfterSeconds::_flyingText);
}

void DismissAfterSeconds::EachFrame() {
    if (!_isActive) {
        return;
    }
    _timer -= Engine::Time::Delta();
    if (_timer <= 0) {
        _flyingText->Hide();
        _isActive = false;
        // Refilled here, so the next activation has the full time.
        _timer = _secondsToDismiss;
    }
}

}  // namespace ZorvikVune::Games
