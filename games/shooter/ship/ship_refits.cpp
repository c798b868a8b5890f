/*
 * Keeps the ship's current refit power as a pointer to a member function, which AddWingmen and
 * AddPulseBomb set while they clear away the other kind. UseRefitPower queues that function, and
 * firing the last bomb sets it back to null. The bomb count changes only through SetPulseBombs,
 * which keeps the bomb objects in step with it.
 */
#include "games/shooter/ship/ship_refits.h"

#include "engine/audio/audio.h"
#include "games/shooter/ship/ship_weapons.h"

namespace VozarIzudo {
namespace {

// Of the label's animator.
constexpr std::string_view kNothingToUseState = "NothingToUse";

}  // namespace

REGISTER_COMPONENT(PulseBomb);
REGISTER_COMPONENT(ShipRefits);

void ShipRefits::Describe(Schema<ShipRefits>& schema) {
    schema.Field("wingmen", &ShipRefits::_wingmen)
        .Field("pulseBombs", &ShipRefits::_pulseBombs)
        .Field("pulseBombDamage", &ShipRefits::_pulseBombDamage)
        .Field("label", &ShipRefits::_label)
        .Field("labelAnimator", &ShipRefits::_labelAnimator)
        .Field("noPowerSound", &ShipRefits::_noPowerSound)
        .Operation("AddWingmen", &ShipRefits::AddWingmen)
        .Operation("AddPulseBomb", &ShipRefits::AddPulseBomb);
}

bool ShipRefits::HasWingmen() const {
    return std::any_of(_wingmen.begin(), _wingmen.end(), [](auto& wingman) { return wingman->IsInPlay(); });
}

void ShipRefits::AddWingmen() {
    SetPulseBombs(0);
    _refitPower = &ShipRefits::ReverseWingmen;
    // Found before the loop, which brings wingmen into play. All take the facing of the first one
    // already there, or forward if there is none, so that ReverseWingmen turns a group that faces
    // one way.
    const auto leader =
        std::find_if(_wingmen.begin(), _wingmen.end(), [](auto& wingman) { return wingman->IsInPlay(); });
    const bool forward = leader == _wingmen.end() || (*leader)->WantsForwardFacing();
    const auto& weapons = Owner().Require<ShipWeapons>();
    for (const auto& wingman : _wingmen) {
        wingman->SetWantsForwardFacing(forward);
        wingman->Repair();
        // One that is on its way out is called back like one that was away; the rest get just the
        // facing and the repair.
        if (!wingman->IsInPlay() || wingman->IsLeaving()) {
            wingman->ApproachPlayer(Owner().Position2D());
            wingman->SetBulletPool(weapons.NormalBullets());
            wingman->SetWeaponActive(weapons.IsWeaponActive());
        }
    }
}

void ShipRefits::AddPulseBomb() {
    _refitPower = &ShipRefits::TriggerPulseBomb;
    DismissWingmen();
    // At the limit a new bomb adds nothing: with 3 bomb objects and 3 bombs held, the count stays
    // 3.
    SetPulseBombs(std::min(_availablePulseBombs + 1, static_cast<int>(_pulseBombs.size())));
}

// Wingmen that were all shot down leave nothing to turn round.
void ShipRefits::UseRefitPower() {
    if (_refitPower && (_refitPower != &ShipRefits::ReverseWingmen || HasWingmen())) {
        CallLater(0, _refitPower);
        return;
    }
    if (!_noPowerSound.empty()) {
        Engine::PostSound(_noPowerSound, Owner());
    }
    if (_labelAnimator) {
        _labelAnimator->Play(kNothingToUseState);
    }
}

// Wingmen come and go by themselves, so the label looks each frame.
void ShipRefits::EachFrame() {
    if (!_label) {
        return;
    }
    const std::string held = _availablePulseBombs > 0
                                 ? Localize("drask_special_bombs", {std::to_string(_availablePulseBombs)})
                             : HasWingmen() ? Localize("drask_special_wingmen")
                                            : Localize("drask_special_none");
    if (_label->GetText() != held) {
        _label->SetText(held);
    }
}

void ShipRefits::SetWingmenFiring(bool firing) {
    // Wingmen out of play are told as well; AddWingmen gives the current state to those it brings
    // in.
    for (const auto& wingman : _wingmen) {
        wingman->SetWeaponActive(firing);
    }
}

void ShipRefits::Dismiss() {
    DismissWingmen();
    SetPulseBombs(0);
}

void ShipRefits::Reset() {
    for (const auto& wingman : _wingmen) {
        wingman->Deactivate();
    }
    SetPulseBombs(0);
}

void ShipRefits::ReverseWingmen() {
    for (const auto& wingman : _wingmen) {
        wingman->SetWantsForwardFacing(!wingman->WantsForwardFacing());
    }
}

void ShipRefits::TriggerPulseBomb() {
    // The call was queued earlier, so the count is checked again when it runs.
    if (_availablePulseBombs > 0) {
        SetPulseBombs(_availablePulseBombs - 1);
        Broadcast(Message::kTriggerPulseBomb, _pulseBombDamage);
    }
    if (_availablePulseBombs == 0) {
        _refitPower = nullptr;
    }
    Engine::PostSound("Play_shooter_expl_med_1", Owner());
}

void ShipRefits::DismissWingmen() {
    for (const auto& wingman : _wingmen) {
        if (wingman->IsInPlay()) {
            wingman->LeavePlayer(Owner().Position2D());
        }
    }
}

void ShipRefits::SetPulseBombs(int count) {
    _availablePulseBombs = count;
    // With 2 of 4 held, objects 0 and 1 are on Player and the other two in Limbo. std::cmp_less
    // compares the unsigned index and the signed count by value, where a plain < would convert the
    // count first.
    for (size_t i = 0; i < _pulseBombs.size(); ++i) {
        SetLayer(_pulseBombs[i]->Owner(), std::cmp_less(i, count) ? "Player" : "Limbo");
    }
}

}  // namespace VozarIzudo
