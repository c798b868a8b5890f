/*
 * Keeps one record per connected robot, keyed by name, and turns the user's speed setting into the
 * factor applied to speeds. A record is made when a robot becomes ready or when a getter or setter
 * first needs one, and it goes when the robot is put away on purpose. The setting itself sits in
 * the preference store, so a new record starts from the last stored value, while the factor is
 * worked out again from the model's minimum.
 */
#include "robot/connection/cached_toy_info_singleton.h"

#include "engine/device/preferences.h"
#include "robot/connection/app_toy_box_singleton.h"
#include "robot/connection/helpers/instance_slot.h"

namespace ZorvikRam::Connection {
namespace {

using Slot = Helpers::InstanceSlot<CachedToyInfoSingleton>;
using Zorvik::Toys::ToyTypes;

constexpr float kMaxSpeedModifier = 1;

// Keyed by model rather than by name, so two robots of one model share a stored setting.
std::string SpeedKeyOf(const Zorvik::Toys::IToy& toy) {
    return ToString(toy.ToyType()) + "_NormalizedDriveScale";
}

}  // namespace

REGISTER_COMPONENT(CachedToyInfoSingleton);

void CachedToyInfoSingleton::Describe(Engine::Schema<CachedToyInfoSingleton>& schema) {
    schema.Rank(-19)
        .Field("vuneMinSpeedModifier", &CachedToyInfoSingleton::_vuneMinSpeedModifier)
        .Field("dwixPlusMinSpeedModifier", &CachedToyInfoSingleton::_dwixPlusMinSpeedModifier)
        .Field("jexoMinSpeedModifier", &CachedToyInfoSingleton::_jexoMinSpeedModifier)
        .Field("classicMinSpeedModifier", &CachedToyInfoSingleton::_classicMinSpeedModifier)
        .Field("jexoPlusMinSpeedModifier", &CachedToyInfoSingleton::_jexoPlusMinSpeedModifier);
}

Engine::Ref<CachedToyInfoSingleton> CachedToyInfoSingleton::Instance() {
    return Slot::GetOrCreate("CachedToyInfoSingleton");
}

CachedToyInfo& CachedToyInfoSingleton::Add(const IToy& toy) {
    CachedToyInfo* info = GetCachedInfoForConnectedToy(toy);
    // The reference points into a std::map, so it survives later insertions but not the removal of
    // this robot's entry.
    return info ? *info : _connectedToyInfos[toy.Name()] = RefreshScaleFromPrefs(toy);
}

CachedToyInfo* CachedToyInfoSingleton::GetCachedInfoForConnectedToy(const IToy& toy) {
    const auto found = _connectedToyInfos.find(toy.Name());
    return found == _connectedToyInfos.end() ? nullptr : &found->second;
}

void CachedToyInfoSingleton::SetSpeedModifier(const IToy& toy, float normalized) {
    CachedToyInfo& info = Add(toy);
    info.SpeedModifier = SpeedModifierFor(toy, normalized);
    info.NormalizedSpeedModifier = normalized;
    // Only this robot's record changes at once. Another of the same model picks the value up when
    // its own record is next made.
    Engine::Use<Engine::Preferences>().SetFloat(SpeedKeyOf(toy), normalized);
}

CachedToyInfo CachedToyInfoSingleton::RefreshScaleFromPrefs(const IToy& toy) const {
    CachedToyInfo info;
    // With nothing stored the setting is 1, which gives the full factor of 1 whatever the model's
    // minimum.
    info.NormalizedSpeedModifier = Engine::Use<Engine::Preferences>().GetFloat(SpeedKeyOf(toy), 1);
    info.SpeedModifier = SpeedModifierFor(toy, info.NormalizedSpeedModifier);
    return info;
}

void CachedToyInfoSingleton::WhenCreated() {
    // This check has to come before Register, and the return keeps a duplicate from taking over
    // the slot or subscribing.
    if (Slot::Get()) {
        Engine::Log::Error("Multiple copies of CachedToyInfoSingleton are in the project. Deleting the one on {}",
                           Owner().Name());
        Destroy();
        return;
    }
    Slot::Register(*this);
    const auto manager = AppToyBoxSingleton::Instance();
    manager->ToyReady.Subscribe(this, [this](const auto& args) { Add(*args.Toy); });
    manager->ToyPutAway.Subscribe(this, [this](const auto& args) {
        // After an accidental drop, Add finds the old entry again, so the firmware text and aiming
        // flag carry over.
        if (!args.Accidental) {
            Remove(*args.Toy);
        }
    });
}

void CachedToyInfoSingleton::WhenDestroyed() {
    Slot::Retire(*this);
}

float CachedToyInfoSingleton::SpeedModifierFor(const IToy& toy, float normalized) const {
    // With a minimum of 0.4, a setting of 0.5 gives 0.4 + 0.6 * 0.5 = 0.7.
    return Engine::Lerp(MinSpeedModifierOf(toy.ToyType()), kMaxSpeedModifier, normalized);
}

// Returns a pointer to member so that the getter and the setter share one mapping from model to
// field.
float CachedToyInfoSingleton::*CachedToyInfoSingleton::MinSpeedField(ToyTypes type) {
    switch (type) {
        case ToyTypes::DwixPlus:
            return &CachedToyInfoSingleton::_dwixPlusMinSpeedModifier;
        case ToyTypes::Zorvik:
            return &CachedToyInfoSingleton::_classicMinSpeedModifier;
        case ToyTypes::ZorvikVune:
            return &CachedToyInfoSingleton::_vuneMinSpeedModifier;
        case ToyTypes::ZorvikJexo:
            return &CachedToyInfoSingleton::_jexoMinSpeedModifier;
        case ToyTypes::ZorvikJexoPlus:
            return &CachedToyInfoSingleton::_jexoPlusMinSpeedModifier;
        default:
            return nullptr;
    }
}

float CachedToyInfoSingleton::MinSpeedModifierOf(ToyTypes type) const {
    const auto field = MinSpeedField(type);
    // A minimum of 0 makes the factor equal to the setting itself.
    return field ? this->*field : 0;
}

void CachedToyInfoSingleton::SetMinSpeedModifierOf(ToyTypes type, float modifier) {
    // Existing records keep their factor until the setting is next applied or the record is made
    // anew.
    if (const auto field = MinSpeedField(type)) {
        this->*field = modifier;
    }
}

}  // namespace ZorvikRam::Connection
