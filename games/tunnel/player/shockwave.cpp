/*
 * Collects energy from stars and turns a full store into a wave that flies forward. AddEnergy
 * fills the store, a tap or the Space key leads to the manager's FireShockwave, and that starts
 * the wave object, whose EachFrame moves it until it is parked again. ShowEnergy passes the store
 * to the meter after stars, firing and the end of the game.
 */
#include "games/tunnel/player/shockwave.h"

#include "engine/audio/audio.h"
#include "engine/device/input.h"
#include "engine/scene/world.h"
#include "games/tunnel/events.h"
#include "games/tunnel/flow/qel_analytics.h"
#include "games/tunnel/player/speed_manager.h"
#include "games/tunnel/view/rivizaru_animation_manager.h"

namespace ZorvikVune::Games::Rivizaru {
namespace {

constexpr float kEnergyNeeded = 100;
const Engine::Vec3 kParkedPosition{0, 0, -50};

}  // namespace

REGISTER_COMPONENT(ShockwaveBehavior);
REGISTER_COMPONENT(ShockwaveManager);

void ShockwaveBehavior::Describe(Engine::Schema<ShockwaveBehavior>& schema) {
    schema.Field("expandRate", &ShockwaveBehavior::_expandRate)
        .Field("maxDistance", &ShockwaveBehavior::_maxDistance)
        .Field("fireEvent", &ShockwaveBehavior::_fireEvent)
        .Operation("FireShockwave", &ShockwaveBehavior::FireShockwave);
}

void ShockwaveBehavior::FireShockwave() {
    _isAnimating = true;
    // Starting from the origin also restarts a wave that is still in flight.
    Owner().SetLocalPosition({0, 0, 0});
    Engine::PostSound(_fireEvent, Owner());
    RobotDisplay::Show("Shockwave");
}

void ShockwaveBehavior::EachFrame() {
    if (_isAnimating) {
        Owner().SetLocalPosition(Owner().LocalPosition() + Engine::kForward * _expandRate);
    }
    // At 2 units a frame and a limit of 100, z is 100 after 50 frames and 102 after 51, when the
    // wave is parked. At z -50 the test then fails until the next shot.
    if (Owner().LocalPosition().z > _maxDistance) {
        _isAnimating = false;
        Owner().SetLocalPosition(kParkedPosition);
    }
}

void ShockwaveManager::Describe(Engine::Schema<ShockwaveManager>& schema) {
    schema.Field("gameState", &ShockwaveManager::_gameState)
        .Field("shockwave", &ShockwaveManager::_shockwave)
        .Field("speedManager", &ShockwaveManager::_speedManager)
        .Field("aniManager", &ShockwaveManager::_aniManager)
        .Field("results", &ShockwaveManager::_results)
        .Field("chargedEvent", &ShockwaveManager::_chargedEvent)
        .Field("fireEvent", &ShockwaveManager::_fireEvent)
        .Operation("AddEnergy", &ShockwaveManager::AddEnergy)
        .Operation("FireShockwave", &ShockwaveManager::FireShockwave)
        .Operation("Events_GameOver", &ShockwaveManager::Events_GameOver);
}

void ShockwaveManager::AddEnergy(float value) {
    _results->CountStar();
    // A full store takes no more, so the surplus is at most what one star overshoots: 90 plus 20
    // makes 110.
    if (_energy >= kEnergyNeeded) {
        return;
    }
    _energy += value;
    ShowEnergy();
    if (Ui::CollectibleMeter* meter = Meter()) {
        meter->AnimateUpdate();
    }
    if (_energy == kEnergyNeeded) {
        Engine::PostSound(_chargedEvent, Owner());
    }
    // Reached by the star that fills the store and not by later ones, which return above, so the
    // ready signals are given once per charge.
    if (_energy >= kEnergyNeeded && !_gameOver) {
        _aniManager->AnimateShockwaveReady();
        RobotDisplay::SetCharged(true);
    }
}

void ShockwaveManager::FireShockwave() {
    if (Owner().IsPaused() || _energy < kEnergyNeeded || !_speedManager->IsMoving()) {
        return;
    }
    _shockwave->FireShockwave();
    _results->CountShockwave();
    Engine::PostSound(_fireEvent, Owner());
    // Subtracting keeps the surplus: 110 leaves 10 towards the next wave.
    _energy -= kEnergyNeeded;
    ShowEnergy();
    if (_energy < kEnergyNeeded) {
        _aniManager->AnimateShockwaveDone();
    }
    RobotDisplay::SetCharged(false);
}

void ShockwaveManager::OnScreenTapped(Engine::Vec3, Engine::Vec3) {
    Engine::Log::Info("Click");
    FireShockwave();
}

void ShockwaveManager::Events_GameOver() {
    // The flag changes what is shown, not what can be fired; a standstill is what makes
    // FireShockwave return.
    _gameOver = true;
    ShowEnergy();
    _aniManager->AnimateShockwaveDone();
    RobotDisplay::SetCharged(false);
}

void ShockwaveManager::EachFrame() {
    if (Engine::Use<Engine::Input>().IsHeld(Engine::Key::Space)) {
        _energy = kEnergyNeeded;
        FireShockwave();
    }
}

void ShockwaveManager::WhenDestroyed() {
    // The meter is reached through the game state, so it is emptied here rather than left showing
    // this store's last charge.
    _energy = 0;
    ShowEnergy();
}

Ui::CollectibleMeter* ShockwaveManager::Meter() const {
    return _gameState ? _gameState->CollectibleMeter() : nullptr;
}

void ShockwaveManager::ShowEnergy() const {
    Ui::CollectibleMeter* meter = Meter();
    if (!meter) {
        return;
    }
    meter->SetMeterValue(Engine::Clamp01(_energy / kEnergyNeeded));
    if (_energy >= kEnergyNeeded && !_gameOver) {
        meter->AnimateSpecialOn();
    } else {
        meter->AnimateSpecialOff();
    }
}

}  // namespace ZorvikVune::Games::Rivizaru
