#pragma once

#include <vector>

#include "engine/animation/animator.h"
#include "engine/ui/text.h"
#include "games/shooter/ship/wingman.h"

namespace VozarIzudo {

// Marks an object of the ship that shows one pulse bomb.
class PulseBomb final : public Engine::Component {};

// What a shake or a tap works: wingmen, which it turns round, or pulse bombs, which it fires. The ship carries only one
// of the two, and a label says which, or that it has neither; a shake or a tap that finds nothing to work says so.
class ShipRefits final : public Engine::Component {
public:
    static void Describe(Schema<ShipRefits>& schema);

    bool HasWingmen() const;
    int AvailablePulseBombs() const { return _availablePulseBombs; }

    // Also repairs those that are there.
    void AddWingmen();
    void AddPulseBomb();

    // In the next frame, turns the wingmen round or fires a bomb; with neither, sounds and flashes the label.
    void UseRefitPower();
    void SetWingmenFiring(bool firing);

    // The wingmen fly off and the bombs are gone.
    void Dismiss();

    // The same, but the wingmen just vanish.
    void Reset();

private:
    void EachFrame() override;

    void ReverseWingmen();
    void TriggerPulseBomb();
    void DismissWingmen();
    void SetPulseBombs(int count);

    std::vector<Ref<Wingman>> _wingmen;

    // As many as the ship can hold.
    std::vector<Ref<PulseBomb>> _pulseBombs;
    float _pulseBombDamage = 300;

    Ref<Engine::Text> _label;
    Ref<Engine::Animator> _labelAnimator;
    std::string _noPowerSound;

    void (ShipRefits::*_refitPower)() = nullptr;
    int _availablePulseBombs = 0;
};

}  // namespace VozarIzudo
