#pragma once

#include "robot/connection/interaction/active_toy_criteria.h"

namespace ZorvikRam::ToyInteraction {

// What AbstractToyCommand is whatever its capability.
class ToyCommandBase : public Engine::Component {
public:
    static void Describe(Engine::Schema<ToyCommandBase>& schema);

    // The active robot as itself, for its name, its model or another capability. Null for none.
    Zorvik::Toys::ToyPtr ActiveRobot() const;
    const std::string& ActiveToyName() const { return _activeToyCriteria->ActiveToyName(); }

protected:
    // The first step of enabling, and the last of disabling.
    virtual void Enable() {}
    virtual void Disable() {}

    static void WarnOfMissingCapability(const Zorvik::Toys::IToy& toy, const std::type_info& capability);

private:
    void WhenEnabled() final;
    void WhenDisabled() final;

    virtual void HandleEnabled() = 0;
    virtual void HandleChanged(const Zorvik::Toys::ToyPtr& former, const Zorvik::Toys::ToyPtr& current) = 0;
    virtual void HandleDisconnected(const Zorvik::Toys::Events::ToyPutAwayEventArgs& args) = 0;

    Engine::Ref<AbstractActiveToyCriteria> _activeToyCriteria;
};

// The base of components that act on the active robot through its capability T. A robot that lacks T counts as none.
template <class T>
class AbstractToyCommand : public ToyCommandBase {
public:
    // Null for none. Not to be kept: ActiveRobot can be.
    T* ActiveToy() const { return ViewAs(ActiveRobot()); }

protected:
    // Either may be null. Enabling counts as a change from none, if there is a robot, and disabling as one to none.
    virtual void ActiveToyChanged(T* /*former*/, T* /*current*/) {}

    // The robot is gone already. The change that follows is from none.
    virtual void ActiveToyDisconnected(T* /*toy*/) {}

private:
    static T* ViewAs(const Zorvik::Toys::ToyPtr& toy) {
        T* capability = dynamic_cast<T*>(toy.get());
        if (toy && !capability) {
            WarnOfMissingCapability(*toy, typeid(T));
        }
        return capability;
    }

    void HandleEnabled() final {
        if (T* toy = ActiveToy()) {
            ActiveToyChanged(nullptr, toy);
        }
    }

    void HandleChanged(const Zorvik::Toys::ToyPtr& former, const Zorvik::Toys::ToyPtr& current) final {
        ActiveToyChanged(ViewAs(former), ViewAs(current));
    }

    void HandleDisconnected(const Zorvik::Toys::Events::ToyPutAwayEventArgs& args) final {
        ActiveToyDisconnected(ViewAs(args.Toy));
    }
};

}  // namespace ZorvikRam::ToyInteraction
