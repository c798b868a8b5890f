#pragma once

#include "app/uikit/singleton.h"
#include "robot/connection/interaction/toy_command.h"

namespace ZorvikVune::RamExtensions {

class IToyAimLightSetter {
public:
    virtual ~IToyAimLightSetter() = default;

    virtual bool AimLightOn() const = 0;
    virtual void SetAimLightOn(bool on) = 0;
};

// Switches the active robot's aim light, which is at full strength whatever the brightness. A newly active robot gets
// the same, unless it is the one-processor matrix robot.
class ToyAimLightSetter final : public ZorvikRam::ToyInteraction::AbstractToyCommand<Zorvik::Toys::IToy>,
                                public IToyAimLightSetter {
public:
    static void Describe(Engine::Schema<ToyAimLightSetter>& schema);

    bool AimLightOn() const override { return _aimLightOn; }
    void SetAimLightOn(bool on) override;
    void TurnOnLight() { SetAimLightOn(true); }
    void TurnOffLight() { SetAimLightOn(false); }

    // For a screen that is about the aim light: it stays lit, on this robot and the next, until the screen lets go,
    // whatever is asked meanwhile, as when a robot that comes back is given the user's lights.
    void HoldOn();
    void LetGo();

    bool IsHeldOn() const { return _holds > 0; }

    // Again, as the robot puts it out itself at the end of an aim.
    void Reapply() const { ApplyTo(ActiveToy()); }

private:
    void ActiveToyChanged(Zorvik::Toys::IToy* former, Zorvik::Toys::IToy* current) override;
    void ApplyTo(Zorvik::Toys::IToy* toy) const;

    bool _aimLightOn = true;
    int _holds = 0;
};

class IToyAimLightSetterProvider {
public:
    virtual ~IToyAimLightSetterProvider() = default;

    // May be null.
    virtual ToyAimLightSetter* GetToyAimLightSetter() const = 0;
};

// Holds the app's one setter.
class ToyAimLightSetterProviderSingletonBehaviour final
    : public SingletonBehaviour<ToyAimLightSetterProviderSingletonBehaviour>,
      public IToyAimLightSetterProvider {
public:
    static void Describe(Engine::Schema<ToyAimLightSetterProviderSingletonBehaviour>& schema);

    // The app's setter; null if there is none.
    static ToyAimLightSetter* Setter() { return Instance() ? Instance()->GetToyAimLightSetter() : nullptr; }

    ToyAimLightSetter* GetToyAimLightSetter() const override { return _toyAimLightSetter.Get(); }

private:
    Engine::Ref<ToyAimLightSetter> _toyAimLightSetter;
};

// Stands for the app's setter in a scene, so that data there can refer to it.
class ToyAimLightSetterProviderContainerBehaviour final : public Engine::Component,
                                                          public IToyAimLightSetterProvider,
                                                          public IToyAimLightSetter {
public:
    static void Describe(Engine::Schema<ToyAimLightSetterProviderContainerBehaviour>& schema);

    ToyAimLightSetter* GetToyAimLightSetter() const override {
        return ToyAimLightSetterProviderSingletonBehaviour::Setter();
    }
    bool AimLightOn() const override { return GetToyAimLightSetter() && GetToyAimLightSetter()->AimLightOn(); }
    void SetAimLightOn(bool on) override;
};

}  // namespace ZorvikVune::RamExtensions
