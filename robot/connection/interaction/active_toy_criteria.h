#pragma once

#include "engine/scene/component.h"
#include "robot/link/toys/toy_events.h"

namespace ZorvikRam::ToyInteraction {

// The robot's name, or "NULL".
std::string GetToyName(const Zorvik::Toys::IToy* toy);

// Picks the active robot among the connected ones and announces each change, whether it is enabled or not.
class AbstractActiveToyCriteria : public Engine::Component {
public:
    using ToyPtr = Zorvik::Toys::ToyPtr;

    static void Describe(Engine::Schema<AbstractActiveToyCriteria>& schema);

    // A held criteria takes up no robot: it keeps the one that it follows for as long as that stays its choice, lets
    // go of it when it goes, and picks anew once it is released. What the user cannot see, as a game under the
    // connection screen, holds its criteria, so that a robot that connects meanwhile is not driven from behind.
    bool IsHeld() const { return _held; }
    void SetHeld(bool held);
    void Hold() { SetHeld(true); }
    void Release() { SetHeld(false); }

    // Picks anew, so reading it may raise ActiveToyChanged. Null for none.
    const ToyPtr& ActiveToy();

    // As of the last reading of ActiveToy.
    const std::string& ActiveToyName() const { return _activeToyName; }

    // When the active robot goes, ActiveToyDisconnected names it; the change that follows is from none.
    Engine::Event<const ToyPtr& /*former*/, const ToyPtr& /*current*/> ActiveToyChanged;
    Engine::Event<const Zorvik::Toys::Events::ToyPutAwayEventArgs&> ActiveToyDisconnected;

protected:
    virtual ToyPtr RetrieveActiveToy(const std::vector<ToyPtr>& connectedToys) const = 0;
    virtual void Initialize() {}
    virtual void Deinitialize() {}

    void Reevaluate();

private:
    void WhenCreated() final { SetUp(); }
    void WhenDestroyed() final { Deinitialize(); }
    void SetUp();
    ToyPtr CurrentChoice() const;
    void HandleToyPutAway(const Zorvik::Toys::Events::ToyPutAwayEventArgs& args);

    ToyPtr _activeToy;
    std::string _activeToyName = "Uninitialized Toy";
    bool _isListening = false;
    bool _hasLooked = false;
    bool _held = false;
};

// The robot at a place in the list, where 0 is the one connected longest.
class IndexedActiveToyCriteria final : public AbstractActiveToyCriteria {
public:
    static void Describe(Engine::Schema<IndexedActiveToyCriteria>& schema);

    int ToyIndex() const { return _toyIndex; }
    void SetToyIndex(int index);

private:
    ToyPtr RetrieveActiveToy(const std::vector<ToyPtr>& connectedToys) const override;

    int _toyIndex = 0;
};

// The oldest robot of a model.
class ToyTypeToyCriteria final : public AbstractActiveToyCriteria {
public:
    static void Describe(Engine::Schema<ToyTypeToyCriteria>& schema);

    Zorvik::Toys::ToyTypes TypeToRetrieve() const { return _typeToRetrieve; }
    void SetTypeToRetrieve(Zorvik::Toys::ToyTypes type);

private:
    ToyPtr RetrieveActiveToy(const std::vector<ToyPtr>& connectedToys) const override;

    Zorvik::Toys::ToyTypes _typeToRetrieve = Zorvik::Toys::ToyTypes::Invalid;
};

}  // namespace ZorvikRam::ToyInteraction
