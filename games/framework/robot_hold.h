#pragma once

#include "engine/scene/component.h"
#include "robot/connection/interaction/active_toy_criteria.h"
#include "robot/connection/lights/toy_led_setter.h"

namespace ZorvikVune {

class GameState;

// Keeps a game's hands off the robot for as long as its HUD is covered, as by the connection screen, or not yet shown:
// the game's criteria takes up no robot, and one that connects meanwhile is not given the game's colour. Once the HUD
// is in front again the robot is the game's, with the colour that it had last; `onRobotTakenUp` tells the game, at
// that and at each other time its criteria takes up a robot, so that it shows it what more it asks.
class HoldRobotWhileCovered final : public Engine::Component {
public:
    static void Describe(Engine::Schema<HoldRobotWhileCovered>& schema);

private:
    using ToyPtr = Zorvik::Toys::ToyPtr;

    void WhenCreated() override;
    void WhenDestroyed() override;
    void OnCoveredChanged(bool covered);
    void OnActiveToyChanged(const ToyPtr& former, const ToyPtr& current);
    void HoldLastColor(bool hold);

    Engine::Ref<GameState> _gameState;
    Engine::Ref<ZorvikRam::ToyInteraction::AbstractActiveToyCriteria> _activeToyCriteria;
    Engine::Ref<ZorvikRam::ToyInteraction::IToyLedSetterProvider> _ledSetterProvider;
    Engine::WiredEvent<> _onRobotTakenUp;

    // The setter that this holds the last colour of, if it does.
    Engine::Ref<ZorvikRam::ToyInteraction::ToyLedSetter> _heldSetter;
    bool _robotReadyWhileCovered = false;
};

}  // namespace ZorvikVune
