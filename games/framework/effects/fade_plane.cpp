/*
 * Moves a timer between zero and the fade's duration and gets the renderer's alpha from it through
 * a curve. StartFadeIn() and StartFadeOut() only add a listener and set the direction;
 * EachPhysicsStep() does the moving, and at either end it stops, tells the listeners and sets the
 * final alpha.
 */
#include "games/framework/effects/fade_plane.h"

namespace ZorvikVune::Games {
namespace {

constexpr float kMinFadeSeconds = 0.01f;

void AddOnce(Engine::Event<bool>& event, const FadePlane::OnFadeCallback& listener) {
    if (listener) {
        // Taking it off first keeps a listener that is passed to each fade from being called
        // twice.
        event.Unsubscribe(listener);
        event.Subscribe(listener);
    }
}

}  // namespace

REGISTER_COMPONENT(FadePlane);

void FadePlane::Describe(Engine::Schema<FadePlane>& schema) {
    schema.Field("startVisible", &FadePlane::_startVisible)
        .Field("fadeCurve", &FadePlane::_fadeCurve)
        .Field("fadeDuration", &FadePlane::_fadeDuration);
}

void FadePlane::StartFadeIn(const OnFadeCallback& onComplete) {
    AddFadeInListener(onComplete);
    _fadeDirection = 1;
}

void FadePlane::StartFadeOut(const OnFadeCallback& onComplete) {
    AddFadeOutListener(onComplete);
    _fadeDirection = -1;
}

void FadePlane::SetOpaque(bool opaque) {
    _fadeDirection = 0;
    SetAlpha(opaque ? 1 : 0);
}

void FadePlane::AddFadeInListener(const OnFadeCallback& listener) {
    AddOnce(_onFadeInComplete, listener);
}

void FadePlane::AddFadeOutListener(const OnFadeCallback& listener) {
    AddOnce(_onFadeOutComplete, listener);
}

void FadePlane::WhenCreated() {
    // EachPhysicsStep() divides by the duration, so it must not be 0.
    _fadeDuration = std::max(_fadeDuration, kMinFadeSeconds);
    // Set here because SetOpaque() does not touch the timer: a curtain that starts visible has to
    // fade out from the full duration.
    _fadeTimer = _startVisible ? _fadeDuration : 0;
    SetOpaque(_startVisible);
}

void FadePlane::WhenDisabled() {
    ClearFadeInListeners();
    ClearFadeOutListeners();
}

void FadePlane::EachPhysicsStep() {
    if (_fadeDirection == 0) {
        return;
    }
    const bool fadingIn = _fadeDirection > 0;
    // With a duration of 0.5, a timer of 0.2 and a step of 0.02, a fade in gets to 0.22 and
    // evaluates the curve at 0.44.
    _fadeTimer = Engine::Clamp(_fadeTimer + Engine::Time::Delta() * _fadeDirection, 0, _fadeDuration);
    if (_fadeTimer != (fadingIn ? _fadeDuration : 0)) {
        SetAlpha(_fadeCurve.Evaluate(_fadeTimer / _fadeDuration));
        return;
    }
    // Cleared before the listeners are called, so that one of them may start the next fade and
    // have its direction kept.
    _fadeDirection = 0;
    (fadingIn ? _onFadeInComplete : _onFadeOutComplete).Raise(fadingIn);
    SetAlpha(fadingIn ? 1 : 0);
}

void FadePlane::SetAlpha(float alpha) {
    _alpha = alpha;
    if (auto* renderer = Owner().Get<Engine::Renderer>()) {
        renderer->SetAlpha(alpha);
    }
}

}  // namespace ZorvikVune::Games
