#pragma once

#include "engine/physics/contact_listener.h"
#include "games/shooter/context.h"

namespace VozarIzudo {

// Speeds up everything that scrolls once the ship has been in its object's trigger for a second.
class SpeedController final : public Engine::Component, public Engine::ContactListener2D {
public:
    static void Describe(Schema<SpeedController>& schema);

    // The factor on all scrolling, from 1 to 3: that of the scene's controller, or 1 without one.
    static float MasterSpeed();

    void IncreaseSpeed();

private:
    void WhenCreated() override;
    void WhenTriggerStays(Engine::Collider2D& other) override;
    void WhenTriggerExited(Engine::Collider2D& other) override;

    float _masterSpeed = 1;
    float _secondsInZone = 0;
};

}  // namespace VozarIzudo
