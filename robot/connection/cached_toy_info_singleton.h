#pragma once

#include "engine/scene/component.h"
#include "robot/link/toys/toy_events.h"

namespace ZorvikRam::Connection {

struct CachedToyInfo {
    bool HasBeenAimed = true;

    // Empty until the firmware flow has read it.
    std::string FirmwareVersionString;

    // The factor on every speed, and the user's setting, 0 to 1, from which it comes.
    float SpeedModifier = 1;
    float NormalizedSpeedModifier = 1;
};

// What the app remembers of each connected robot, by name. A robot that drops out by accident keeps its entry.
class CachedToyInfoSingleton final : public Engine::Component {
public:
    using IToy = Zorvik::Toys::IToy;

    static void Describe(Engine::Schema<CachedToyInfoSingleton>& schema);

    // Made on first use. Empty once the app is shutting down.
    static Engine::Ref<CachedToyInfoSingleton> Instance();

    // The robot's entry, made now if it has none; the getters and setters below go through it.
    CachedToyInfo& Add(const IToy& toy);
    void Remove(const IToy& toy) { _connectedToyInfos.erase(toy.Name()); }

    // Null for a robot without an entry.
    CachedToyInfo* GetCachedInfoForConnectedToy(const IToy& toy);

    float GetSpeedModifier(const IToy& toy) { return Add(toy).SpeedModifier; }
    float GetNormalizedSpeedModifier(const IToy& toy) { return Add(toy).NormalizedSpeedModifier; }
    std::string GetFirmwareVersion(const IToy& toy) { return Add(toy).FirmwareVersionString; }
    void SetFirmwareVersion(const IToy& toy, std::string text) { Add(toy).FirmwareVersionString = std::move(text); }

    // The setting is stored for the robot's whole model.
    void SetSpeedModifier(const IToy& toy, float normalized);

    // A fresh record with the stored speed setting of the robot's model.
    CachedToyInfo RefreshScaleFromPrefs(const IToy& toy) const;

    // A model's factor at the lowest setting.
    float MinSpeedModifierOf(Zorvik::Toys::ToyTypes type) const;
    void SetMinSpeedModifierOf(Zorvik::Toys::ToyTypes type, float modifier);

private:
    void WhenCreated() override;
    void WhenDestroyed() override;
    float SpeedModifierFor(const IToy& toy, float normalized) const;

    // Null for what is no model.
    static float CachedToyInfoSingleton::*MinSpeedField(Zorvik::Toys::ToyTypes type);

    float _vuneMinSpeedModifier = 0;
    float _dwixPlusMinSpeedModifier = 0;
    float _jexoMinSpeedModifier = 0;
    float _classicMinSpeedModifier = 0;
    float _jexoPlusMinSpeedModifier = 0;
    std::map<std::string, CachedToyInfo> _connectedToyInfos;
};

}  // namespace ZorvikRam::Connection
