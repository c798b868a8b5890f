#pragma once

#include "games/shooter/context.h"

namespace VozarIzudo {

// Moves the ship: by autopilot to a destination, or after the player's tilt, or not at all.
class ShipPilot final : public Engine::Component {
public:
    static void Describe(Schema<ShipPilot>& schema);

    // Takes its orders from the bus from now on.
    void Listen();

    // Measures the room that the ship has.
    void Reset();

    // While the HUD shows how to tilt, under the top row, the ship's room stops below that too.
    void SetHintShowing(bool showing);

    bool IsPlayerSteering() const { return _wantsInput && _wantsPlayerControl; }

    // One physics step of each. The point is in the ship's room, from (0, 0) to (1, 1).
    void Steer(Vec2 point, float lerpFactor);
    void RunAutopilot();

private:
    void OnSetDestination(Vec2 viewportPoint);
    void OnAcceptPlayerControl() { _wantsPlayerControl = true; }
    void OnHoldPosition() { _wantsInput = false; }
    void OnResumePlayerControl();
    void OnScaleDownOnMove(float speedScalar);
    // How far a shake has the view from where it rests.
    static Vec2 ViewShake();
    Engine::Box ShakeReach() const;

    // Per second.
    float _autoPilotLerpRate = 2;

    // How near it has to come, in the viewport: across and up together.
    float _autoPilotEpsilon = 0.01f;

    // Units below the top margin that the player cannot steer into: the HUD's band, and the ship's own height, so
    // that all of it stays in view under the score.
    float _topClearance = 0;
    float _hintClearance = 0;
    // Where a level robot holds the ship, across the middle: the room is shared out above and below this height, so
    // that what the clearances take away does not move the place from which a player dodges.
    float _levelHeight = 0;
    // Units above the bottom margin that the player cannot steer into: what of the ship hangs below its middle down
    // to the tip of its flame, so that all of it stays in view.
    float _bottomClearance = 0;
    // Units inside the side margins that the player cannot steer into: what of the ship's wings is wider than they
    // are, so that a full tilt keeps all of it in view.
    float _sideClearance = 0;

    Engine::Box _room;
    Vec2 _destination;
    float _speedScalar = 1;
    bool _wantsPlayerControl = false;
    bool _wantsInput = true;
    bool _scaleDownOnMove = false;
    bool _hintShowing = false;
};

}  // namespace VozarIzudo
