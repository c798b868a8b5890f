#pragma once

#include "engine/render/renderer.h"
#include "engine/scene/component.h"

namespace ZorvikVune::Games {

// A curtain: fades its object's renderer in, to cover the game, and out again.
class FadePlane final : public Engine::Component {
public:
    // {this, &Manager::OnFaded}; it may take the argument, which is true after a fade in.
    using OnFadeCallback = Engine::Callback<bool>;

    static void Describe(Engine::Schema<FadePlane>& schema);

    float Alpha() const { return _alpha; }

    // Goes on from where the last fade got to. The callback is added as a listener, and so stays for later fades.
    void StartFadeIn(const OnFadeCallback& onComplete = {});
    void StartFadeOut(const OnFadeCallback& onComplete = {});

    // Stops any fade, but does not change where the next one sets out from.
    void SetOpaque(bool opaque);

    // A listener is there once at most. Disabling the curtain drops them all.
    void AddFadeInListener(const OnFadeCallback& listener);
    void AddFadeOutListener(const OnFadeCallback& listener);
    void RemoveFadeInListener(const OnFadeCallback& listener) { _onFadeInComplete.Unsubscribe(listener); }
    void RemoveFadeOutListener(const OnFadeCallback& listener) { _onFadeOutComplete.Unsubscribe(listener); }
    void ClearFadeInListeners() { _onFadeInComplete.Clear(); }
    void ClearFadeOutListeners() { _onFadeOutComplete.Clear(); }

private:
    void WhenCreated() override;
    void WhenDisabled() override;
    void EachPhysicsStep() override;
    void SetAlpha(float alpha);

    bool _startVisible = false;
    Engine::Curve _fadeCurve = Engine::Curve::Linear({{0, 0}, {1, 1}});
    float _fadeDuration = 0.33f;

    Engine::Event<bool> _onFadeInComplete;
    Engine::Event<bool> _onFadeOutComplete;
    float _alpha = 0;
    float _fadeTimer = 0;

    // 1 while fading in, -1 while fading out.
    float _fadeDirection = 0;
};

}  // namespace ZorvikVune::Games
