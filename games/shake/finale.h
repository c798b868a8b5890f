#pragma once

#include "engine/animation/animator.h"
#include "engine/scene/component.h"
#include "engine/ui/text.h"

namespace shakedown {

// The moment the last level is solved: how many stars the levels gave in this game, out of all there are, and how many
// their best ratings come to. Its card has an animator with the bool "on".
class ShakeDownFinale final : public Engine::Component {
public:
    static void Describe(Engine::Schema<ShakeDownFinale>& schema);

    void Show(int stars, int best, int most);
    void Hide();
    bool IsShowing() const { return _shown.Get(); }

private:
    void WhenCreated() override { _shown = _card->Bool("on"); }

    Engine::Ref<Engine::Animator> _card;
    Engine::AnimatorValue<bool> _shown;
    Engine::Ref<Engine::Text> _starsLabel;
    Engine::Ref<Engine::Text> _bestLabel;
};

}  // namespace shakedown
