/*
 * Links a HUD element to the animator on its object: the showing and lit states go through cached
 * handles, while other bools and triggers look the animator up by name on each call.
 */
#include "games/framework/hud/hud_element.h"

namespace ZorvikVune::Ui {

void HudElement::Initialize(const GameManagement::Game& game) {
    // Showing is settled before the subclass resets itself, and the reset runs even for a game
    // that does not want the element.
    SetIsShowing(game.Displays(Context()));
    DoInitialize(game);
}

const HudElement::Bools& HudElement::Contract() const {
    if (!_contract) {
        Engine::Animator* animator = GetAnimator();
        // The result is kept even when no animator was found, so one added after the first call is
        // not picked up here.
        _contract = animator ? Bools{animator->Bool("required"), animator->Bool("on")} : Bools{};
    }
    return *_contract;
}

bool HudElement::GetBool(std::string_view name) const {
    const auto* animator = GetAnimator();
    return animator && animator->GetBool(name);
}

void HudElement::SetBool(std::string_view name, bool value) {
    if (auto* animator = GetAnimator()) {
        animator->SetBool(name, value);
    }
}

void HudElement::SetTrigger(std::string_view name) {
    if (auto* animator = GetAnimator()) {
        animator->SetTrigger(name);
    }
}

}  // namespace ZorvikVune::Ui
