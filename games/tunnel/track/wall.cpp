/*
 * Handles what a wall does when something enters it, and turns moving walls about the tube. A hit
 * colours and plays the particles and hides the mesh; the shockwave also sprays stars and then
 * closes the wall to further hits.
 */
#include "games/tunnel/track/wall.h"

#include "engine/audio/audio.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/physics/collider_3d.h"
#include "games/tunnel/player/speed_manager.h"
#include "games/tunnel/track/stars.h"

namespace ZorvikVune::Games::Rivizaru {

REGISTER_COMPONENT_AS(Wall, "TunnelWall");
REGISTER_COMPONENT(MovingWall);

void Wall::Describe(Engine::Schema<Wall>& schema) {
    schema.Field("particles", &Wall::_particles)
        .Field("myMesh", &Wall::_myMesh)
        .Field("shatterEvent", &Wall::_shatterEvent);
}

void Wall::WhenTriggerEntered(Engine::Collider3D& other) {
    if (!_canCollide) {
        return;
    }
    if (Engine::Contains(other.Owner().Name(), "Damage")) {
        Shatter();
    } else if (other.Owner().Name() == "Shockwave") {
        Shatter();
        Engine::PostSound(_shatterEvent, Owner());
        // The spray needs the pool that PatternSpawner::LayWall hands over; without it no stars
        // appear.
        Owner().Require<StarSprayPattern>().ReleaseProjectiles();
        _canCollide = false;
    }
}

void Wall::Shatter() {
    // Spawners may recolour a wall when they lay it, so the colour is copied at the moment of
    // breaking.
    _particles->SetMaterialColor(_myMesh->MaterialColor());
    _particles->Play();
    _myMesh->SetEnabled(false);
}

void MovingWall::Describe(Engine::Schema<MovingWall>& schema) {
    schema.Pausable()
        .Field("rateOfChange", &MovingWall::_rateOfChange)
        .Field("speedManager", &MovingWall::_speedManager);
}

void MovingWall::FirstFrame() {
    _direction = Engine::Random::Range(0, 2) == 0 ? -1 : 1;
}

void MovingWall::EachFrame() {
    if (_speedManager && _speedManager->IsMoving()) {
        // At 80 degrees a second, a frame of 0.02 seconds turns it by 1.6 degrees, converted
        // because the target angle is in radians.
        Body().SetTargetAngle(Body().TargetAngle() +
                              _rateOfChange * _direction * Engine::Time::Delta() * Engine::kDegToRad);
    }
}

}  // namespace ZorvikVune::Games::Rivizaru
