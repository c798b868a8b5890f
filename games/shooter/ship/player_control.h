#pragma once

#include "engine/ui/text.h"
#include "games/framework/hud/screen_tap_agent.h"
#include "games/shooter/actors/contracts.h"
#include "games/shooter/ship/player_health.h"
#include "games/shooter/ship/ship_weapons.h"

namespace VozarIzudo {

class ShipPilot;
class ShipRefits;
class ShipRobot;

// The player's ship: its life and death, its contacts and the player's taps. It commands the other components of its
// object, which are ShipRobot, ShipPilot, ShipWeapons, ShipRefits and PlayerHealth. A power-up's ability is an
// operation of any of them.
class PlayerControl final : public Pausable,
                            public BasicImpacter,
                            public ZorvikVune::Ui::ScreenTapListener,
                            public Engine::ContactListener2D {
public:
    static void Describe(Schema<PlayerControl>& schema);

    // Once, from the game's manager, while the ship is still inactive.
    void Listen();

    // Brings a whole ship with no extras into play.
    void Init();

    const PlayerHealth& Health() const { return *_health; }
    bool IsDead() const { return _playerDead; }

    // It rams with all the armor that it has.
    float GetDamageInflicted() const override { return _health->Armor(); }
    void TakeDamage(float damage) override;
    void TakeDeferredDamage(float damage) override { TakeDamage(damage); }
    void DespawnNextFrame() override { _wantsDespawn = true; }
    bool IsVisible() const override { return IsDrawn(Owner()); }

    void OnScreenTapped(Vec3 screenPosition, Vec3 worldPosition) override;

private:
    // What a continue gives back.
    struct PlayerSaveState {
        ShipWeapons::FitOut weapons;
        int pulseBombCount = 0;
        bool hasWingmen = false;
        bool hadShield = false;
    };

    void EachFrame() override;
    void EachPhysicsStep() override;
    void WhenTriggerEntered(Engine::Collider2D& other) override;
    void WhenTriggerStays(Engine::Collider2D& other) override;

    void TriggerRefit();
    void CountCheatTap();
    void Despawn();
    void Explode();
    void SetLayers(std::string_view layerName);
    void SetWeaponActive(bool active);

    void RestoreShields();
    void RestoreArmor();
    void AwardContinue() { Broadcast(Message::kCollectContinue); }

    void OnPlayerBulletHit(Object* bullet);
    void OnStructurePointLost();
    void OnAwardTechBonus() { ++_techPoints; }
    void OnAwardSilentTechBonus(int points) { _techPoints += points; }
    void OnSpawnTechBonus();
    void OnShowTechBonus(Engine::Text* label) const;
    void OnSavePlayerState();
    void OnResetPlayer();
    void OnActivateWeapon() { SetWeaponActive(true); }
    void OnDeactivateWeapon() { SetWeaponActive(false); }
    void OnBossDestroyed();
    std::string TechBonusText() const;

    Ref<ComponentPool> _poolBulletSparks;
    Sounds _explosionSounds;
    Engine::WiredEvent<> _onPlayerTookDamage;
    float _bossDamageInflictPeriod = 0.5f;

    // After a refit the ship neither moves nor fires for this many seconds.
    float _reverseTime = 0.25f;

    Ref<ShipRobot> _robot;
    Ref<ShipPilot> _pilot;
    Ref<ShipWeapons> _weapons;
    Ref<ShipRefits> _refits;
    Ref<PlayerHealth> _health;

    PlayerSaveState _saveState;
    int _techPoints = 0;
    float _refitTimer = 0;
    float _bossImpactTimer = 0;
    double _tapStartTime = 0;
    int _taps = 0;
    bool _playerDead = false;
    bool _wantsContinue = false;
    bool _wantsDespawn = false;
};

}  // namespace VozarIzudo
