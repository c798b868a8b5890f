/*
 * Declares the gauges and counters of the HUD, each answering to one HudElementContext by which a
 * game asks for it. HudElement::Initialize shows or hides the element and then calls its
 * DoInitialize, which puts it back to its starting value. After that the game drives it through
 * the setters. The widgets are references filled in from scene data through Describe, and most
 * setters use them unchecked, so they must be assigned before the first call.
 */
#pragma once

#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "games/framework/hud/hud_element.h"

namespace ZorvikVune::Ui {

// A multiplier and the time that is left of it.
class ComboMeter final : public HudElement {
public:
    static void Describe(Engine::Schema<ComboMeter>& schema);

    HudElementContext Context() const override { return HudElementContext::ComboMeter; }

    int ComboCount() const { return _count; }
    void SetComboCount(int count);
    // Read from the image itself, which holds the only copy of this value; the count has a field
    // of its own.
    float MeterValue() const { return _meter->FillAmount(); }
    // Also plays the update animation, so calling it every frame sets the trigger every frame.
    void SetMeterValue(float value);

private:
    void DoInitialize(const GameManagement::Game& game) override;

    Engine::Ref<Engine::Text> _label;
    Engine::Ref<Engine::Image> _meter;
    int _count = 0;
};

// A gauge along the edge of the screen, from 0 to 1.
class BorderMeter final : public HudElement {
public:
    static void Describe(Engine::Schema<BorderMeter>& schema);

    HudElementContext Context() const override { return HudElementContext::BorderMeter; }

    float MeterValue() const { return _meter->FillAmount(); }
    // Changes the fill without animating; Pulse is the separate call for that.
    void SetMeterValue(float value) { _meter->SetFillAmount(value); }
    // Uses the border's own animator, not the one on this object that DoAnimation triggers.
    void Pulse() { _borderAnimator->SetTrigger("update"); }

private:
    // Starts full, unlike the combo meter, which starts empty.
    void DoInitialize(const GameManagement::Game&) override { SetMeterValue(1); }

    Engine::Ref<Engine::Image> _meter;
    Engine::Ref<Engine::Animator> _borderAnimator;
};

// A percentage.
class CollectibleCounter final : public HudElement {
public:
    static void Describe(Engine::Schema<CollectibleCounter>& schema);

    HudElementContext Context() const override { return HudElementContext::CollectibleCounter; }

    int Count() const { return _count; }
    // Takes whole percent, such as 45, not a fraction such as 0.45.
    void SetCount(int count);

private:
    void DoInitialize(const GameManagement::Game&) override { SetCount(0); }

    Engine::Ref<Engine::Text> _countLabel;
    int _count = 0;
};

// Two bars that begin full.
class StatusBar final : public HudElement {
public:
    static void Describe(Engine::Schema<StatusBar>& schema);

    HudElementContext Context() const override { return HudElementContext::StatusBar; }

    // Both values live in the sliders alone, so a change made to a slider directly shows up here
    // too.
    float PrimaryBarValue() const { return _primaryBar->Value(); }
    void SetPrimaryBarValue(float value) { _primaryBar->SetValue(value); }
    float SecondaryBarValue() const { return _secondaryBar->Value(); }
    void SetSecondaryBarValue(float value) { _secondaryBar->SetValue(value); }

private:
    void DoInitialize(const GameManagement::Game& game) override;

    Engine::Ref<Engine::Slider> _primaryBar;
    Engine::Ref<Engine::Slider> _secondaryBar;
};

// A bar that fills with what is collected, and has a special look for when it is ready to be spent.
class CollectibleMeter final : public HudElement {
public:
    static void Describe(Engine::Schema<CollectibleMeter>& schema);

    HudElementContext Context() const override { return HudElementContext::CollectibleMeter; }

    float MeterValue() const { return _count; }
    // Moves the bar only; AnimateUpdate has to be called as well for the change to be animated.
    void SetMeterValue(float value);

    void AnimateUpdate() { _myAnimator->SetTrigger("update"); }
    // The look stays on until AnimateSpecialOff; neither setting the value nor initializing for a
    // game clears it.
    void AnimateSpecialOn() { _myAnimator->SetBool("toggle", true); }
    void AnimateSpecialOff();

private:
    void DoInitialize(const GameManagement::Game&) override { SetMeterValue(0); }

    Engine::Ref<Engine::Slider> _sliderFill;
    Engine::Ref<Engine::Animator> _myAnimator;
    // The value last set, not a number of items.
    float _count = 0;
};

}  // namespace ZorvikVune::Ui
