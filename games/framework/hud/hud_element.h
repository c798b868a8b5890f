#pragma once

#include <optional>

#include "engine/animation/animator.h"
#include "engine/scene/component.h"
#include "games/framework/catalogue/game.h"

namespace ZorvikVune::Ui {

// A part of the HUD that a game may ask for. The animator on its object has the bools "required" (shown) and "on"
// (lit), and the trigger "update" (changed).
class HudElement : public Engine::Component {
public:
    virtual HudElementContext Context() const = 0;

    // Shows it if the game wants it, and resets what it displays.
    void Initialize(const GameManagement::Game& game);

    virtual bool IsShowing() const { return Contract().required.Get(); }
    virtual void SetIsShowing(bool showing) { Contract().required.Set(showing); }
    bool IsOn() const { return Contract().on.Get(); }
    void SetIsOn(bool on) { Contract().on.Set(on); }

protected:
    virtual void DoInitialize(const GameManagement::Game& /*game*/) {}
    void DoAnimation() { SetTrigger("update"); }

    // These are harmless without an animator.
    Engine::Animator* GetAnimator() const { return Owner().Get<Engine::Animator>(); }
    bool GetBool(std::string_view name) const;
    void SetBool(std::string_view name, bool value);
    void SetTrigger(std::string_view name);

private:
    // The two bools of the animator, found once, when first asked for: an element that shows itself otherwise, as a
    // tutorial's picture does, need not have them.
    struct Bools {
        Engine::AnimatorValue<bool> required;
        Engine::AnimatorValue<bool> on;
    };

    const Bools& Contract() const;

    mutable std::optional<Bools> _contract;
};

}  // namespace ZorvikVune::Ui
