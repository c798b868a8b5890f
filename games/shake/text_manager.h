#pragma once

#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "games/framework/game_state.h"
#include "games/shake/freezable.h"

namespace shakedown {

// Shows titles in the HUD, as copies of a template whose animator has the bool "on" and a state tagged "Off".
class ShakeDownTextManager final : public Freezable {
public:
    static void Describe(Engine::Schema<ShakeDownTextManager>& schema);

    Engine::Animator* ShowMessage(std::string messageText);

    // The copy is destroyed once it is off. Null is ignored.
    void HideMessage(Engine::Animator* animator);

private:
    void EachFrame() override;

    Engine::Ref<Engine::Object> _textPrefab;
    Engine::Ref<ZorvikVune::GameState> _globalGameState;
    std::vector<Engine::Ref<Engine::Animator>> _dyingText;
};

}  // namespace shakedown
