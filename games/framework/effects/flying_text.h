#pragma once

#include <string>

#include "engine/animation/animator.h"
#include "engine/ui/text.h"
#include "games/framework/pause.h"
#include "games/framework/pools/component_pool.h"

namespace Zorvik {

// A pooled message over the game, that stands still with it. Its animator has the bool "on" and states tagged Off,
// TurningOn, On and TurningOff; it stays active while it is stored, so Off has to be invisible. Once hidden it goes
// back to its pool by itself.
class FlyingText final : public ZorvikVune::Games::Pausable, public ZorvikVune::Games::PoolEntity {
public:
    static void Describe(Engine::Schema<FlyingText>& schema);

    std::string Text() const { return _text->GetText(); }
    void SetText(std::string text) { _text->SetText(std::move(text)); }

    void Show();
    void Hide();

    // Whether it has come in altogether.
    bool IsOn() const { return _animator && _animator->IsTagged("On"); }
    void Restart();

    void OnSpawned(bool wasInPlay) override;
    void OnDespawned() override;
    bool DisableOnDespawn() const override { return false; }
    void OnPauseGame() override;
    void OnResumeGame() override;

private:
    void EachFrame() override;

    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<Engine::Text> _text;

    // Gives a new copy's animator time to settle.
    float _delay = 0.1f;
    bool _wantsShow = false;
    bool _spawned = false;
};

}  // namespace Zorvik

namespace ZorvikVune::Games {

// Hides a flying text some time after it is told that the text is showing. Its time stands still in a pause.
class DismissAfterSeconds final : public Engine::Component {
public:
    static void Describe(Engine::Schema<DismissAfterSeconds>& schema);

    void SetIsActive(bool active) { _isActive = active; }

private:
    void FirstFrame() override { _timer = _secondsToDismiss; }
    void EachFrame() override;

    float _secondsToDismiss = 3;
    Engine::Ref<Zorvik::FlyingText> _flyingText;
    float _timer = 0;
    bool _isActive = false;
};

}  // namespace ZorvikVune::Games
