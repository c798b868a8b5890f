/*
 * Moves a shot each frame and gives it back to its pool once it is out of view or, if set so, at
 * its first contact.
 */
#include "games/shooter/ship/player_bullet.h"

#include "games/shooter/motion.h"

namespace VozarIzudo {

REGISTER_COMPONENT(PlayerBullet);

void PlayerBullet::Describe(Schema<PlayerBullet>& schema) {
    schema.Base<Pausable>()
        .Field("damageInflicted", &PlayerBullet::_damageInflicted)
        .Field("shotSpeed", &PlayerBullet::_shotSpeed)
        .Field("destroyOnImpact", &PlayerBullet::_destroyOnImpact);
}

void PlayerBullet::EachFrame() {
    Move(Owner(), Vec2(Owner().Up()) * (_shotSpeed * Engine::Time::Delta()));
    if (!IsVisible()) {
        ReturnToPool();
    }
}

void PlayerBullet::WhenTriggerEntered(Engine::Collider2D&) {
    // Announced before the return to the pool, because PlayerControl reads the shot's position to
    // place the sparks.
    Broadcast(Message::kPlayerBulletHit, Owner());
    if (_destroyOnImpact) {
        ReturnToPool();
    }
}

}  // namespace VozarIzudo
