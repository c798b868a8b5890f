/*
 * Keeps the speed factor that scrolling code reads through the static MasterSpeed. Time the ship
 * spends in the trigger first fills a delay and then raises the factor; leaving the trigger undoes
 * both.
 */
#include "games/shooter/backdrop/speed_controller.h"

#include "engine/physics/collider_2d.h"

namespace VozarIzudo {
namespace {

constexpr float kMaxSpeed = 3;
constexpr float kRisePerStep = 0.1f;
constexpr float kDelaySeconds = 1;

Ref<SpeedController> current;

}  // namespace

REGISTER_COMPONENT(SpeedController);

void SpeedController::Describe(Schema<SpeedController>& schema) {
    schema.Field("masterSpeed", &SpeedController::_masterSpeed)
        .Operation("IncreaseSpeed", &SpeedController::IncreaseSpeed);
}

float SpeedController::MasterSpeed() {
    return current ? current->_masterSpeed : 1;
}

void SpeedController::IncreaseSpeed() {
    _masterSpeed = std::min(_masterSpeed + kRisePerStep, kMaxSpeed);
}

void SpeedController::WhenCreated() {
    // The controller created last is the one that MasterSpeed reads.
    current = this;
}

void SpeedController::WhenTriggerStays(Engine::Collider2D& other) {
    if (other.Owner().Tag() != kPlayerShipTag) {
        return;
    }
    if (_secondsInZone < kDelaySeconds) {
        _secondsInZone += Engine::Time::Delta();
    } else {
        // Each call past the delay adds 0.1, so about 20 of them take the factor from 1 to its
        // limit of 3.
        IncreaseSpeed();
    }
}

void SpeedController::WhenTriggerExited(Engine::Collider2D& other) {
    if (other.Owner().Tag() == kPlayerShipTag) {
        _masterSpeed = 1;
        _secondsInZone = 0;
    }
}

}  // namespace VozarIzudo
