#pragma once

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

    virtual bool IsShowing() const { return GetBool("required"); }
    virtual void SetIsShowing(bool showing) { SetBool("required", showing); }
    bool IsOn() const { return GetBool("on"); }
    void SetIsOn(bool on) { SetBool("on", on); }

protected:
    virtual void DoInitialize(const GameManagement::Game& /*game*/) {}
    void DoAnimation() { SetTrigger("update"); }

    // These are harmless without an animator.
    Engine::Animator* GetAnimator() const { return Owner().Get<Engine::Animator>(); }
    bool GetBool(std::string_view name) const;
    void SetBool(std::string_view name, bool value);
    void SetTrigger(std::string_view name);
};

}  // namespace ZorvikVune::Ui
