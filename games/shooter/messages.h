#pragma once

#include <string_view>

// What goes over the shooter's bus, with the payload of each message that has one.
namespace VozarIzudo::Message {

// The game and its levels.
inline constexpr std::string_view kGameStateDefault = "GameStateDefault";        // A new game begins.
inline constexpr std::string_view kStartedLevel = "StartedLevel";                // LevelBehavior
inline constexpr std::string_view kEndedLevel = "EndedLevel";                    // LevelBehavior
inline constexpr std::string_view kAdvancedToNextLevel = "AdvancedToNextLevel";  // int, the new index
inline constexpr std::string_view kStartLevel = "StartLevel";
inline constexpr std::string_view kAbortLevel = "AbortLevel";
inline constexpr std::string_view kSkipToNextLevel = "SkipToNextLevel";
inline constexpr std::string_view kSkipToNextWave = "SkipToNextWave";
inline constexpr std::string_view kActivateSpawner = "ActivateSpawner";                      // SpawnerBase
inline constexpr std::string_view kDeactivateSpawner = "DeactivateSpawner";                  // SpawnerBase
inline constexpr std::string_view kResetKillCounters = "ResetKillCounters";                  // LevelBehavior, or none
inline constexpr std::string_view kConfirmZeroTargetsInLevel = "ConfirmZeroTargetsInLevel";  // InterWaveMessage

// Dying, continuing and ending.
inline constexpr std::string_view kPlayerDied = "PlayerDied";
inline constexpr std::string_view kGameOver = "GameOver";
inline constexpr std::string_view kTryContinueGame = "TryContinueGame";
inline constexpr std::string_view kOfferContinue = "OfferContinue";
inline constexpr std::string_view kContinueGame = "ContinueGame";                      // The player asks.
inline constexpr std::string_view kForwardContinueRequest = "ForwardContinueRequest";  // The manager agrees.
inline constexpr std::string_view kCollectContinue = "CollectContinue";
inline constexpr std::string_view kEndGame = "EndGame";
inline constexpr std::string_view kGameStateVictory = "GameStateVictory";
inline constexpr std::string_view kRollEndGameText = "RollEndGameText";
inline constexpr std::string_view kEndScrollComplete = "EndScrollComplete";
inline constexpr std::string_view kRevealHomeworld = "RevealHomeworld";
inline constexpr std::string_view kHomeworldRevealed = "HomeworldRevealed";  // Vec3, in the world

// Score, texts and effects.
inline constexpr std::string_view kAddScore = "AddScore";                    // int
inline constexpr std::string_view kAwardBonus = "AwardBonus";                // int
inline constexpr std::string_view kShowInGameMessage = "ShowInGameMessage";  // text, or none to hide it
inline constexpr std::string_view kSetSpawnParent = "SetSpawnParent";        // ComponentPool
inline constexpr std::string_view kSpawnCombatText = "SpawnCombatText";      // ValuePublisher
inline constexpr std::string_view kSpawnPowerupText = "SpawnPowerupText";    // ValuePublisher
inline constexpr std::string_view kExplosionSpawned = "ExplosionSpawned";    // Object
inline constexpr std::string_view kFlashScreen = "FlashScreen";
inline constexpr std::string_view kTriggerShake = "TriggerShake";

// The ship.
inline constexpr std::string_view kSetDestination = "SetDestination";  // Vec2, in the viewport
inline constexpr std::string_view kReachedDestination = "ReachedDestination";
inline constexpr std::string_view kScaleDownOnMove = "ScaleDownOnMove";  // float, a factor on the autopilot's speed
inline constexpr std::string_view kHoldPosition = "HoldPosition";
inline constexpr std::string_view kAcceptPlayerControl = "AcceptPlayerControl";
inline constexpr std::string_view kResumePlayerControl = "ResumePlayerControl";
inline constexpr std::string_view kActivateWeapon = "ActivateWeapon";
inline constexpr std::string_view kDeactivateWeapon = "DeactivateWeapon";
inline constexpr std::string_view kSavePlayerState = "SavePlayerState";
inline constexpr std::string_view kResetPlayer = "ResetPlayer";
inline constexpr std::string_view kPlayerTakeDamage = "PlayerTakeDamage";  // A structure point is lost.
inline constexpr std::string_view kPlayerBulletHit = "PlayerBulletHit";    // Object
inline constexpr std::string_view kTriggerPulseBomb =
    "TriggerPulseBomb";  // float, the damage; negative removes without a kill
inline constexpr std::string_view kActivateDebugPower = "ActivateDebugPower";  // Vec3, in the viewport

// Power-ups.
inline constexpr std::string_view kAwardTechBonus = "AwardTechBonus";
inline constexpr std::string_view kAwardSilentTechBonus = "AwardSilentTechBonus";  // int
inline constexpr std::string_view kSpawnTechBonus = "SpawnTechBonus";
inline constexpr std::string_view kSpawnLinkedPowerups = "SpawnLinkedPowerups";  // int
inline constexpr std::string_view kSpawnRewardPowerUp = "SpawnRewardPowerUp";
inline constexpr std::string_view kSpawnCustomPowerup = "SpawnCustomPowerup";  // ComponentPool
inline constexpr std::string_view kSpawnSinglePowerup = "SpawnSinglePowerup";  // Object, the site
inline constexpr std::string_view kSpawnSingleArc = "SpawnSingleArc";          // Object, the site
inline constexpr std::string_view kPowerupCollected = "PowerupCollected";      // PowerUpControl

// Enemies and hazards.
inline constexpr std::string_view kSpawnedEnemy = "SpawnedEnemy";                          // NonPlayerActor
inline constexpr std::string_view kDespawnedEnemy = "DespawnedEnemy";                      // NonPlayerActor
inline constexpr std::string_view kDestroyedEnemy = "DestroyedEnemy";                      // Object
inline constexpr std::string_view kSpawnedHazard = "SpawnedHazard";                        // NonPlayerActor
inline constexpr std::string_view kDespawnedHazard = "DespawnedHazard";                    // NonPlayerActor
inline constexpr std::string_view kDestroyedHazard = "DestroyedHazard";                    // Object
inline constexpr std::string_view kActorEscaped = "ActorEscaped";                          // NonPlayerActor
inline constexpr std::string_view kSpawnedEnemyBullet = "SpawnedEnemyBullet";              // BasicImpacter
inline constexpr std::string_view kDespawnedEnemyBullet = "DespawnedEnemyBullet";          // BasicImpacter
inline constexpr std::string_view kEnergyCoreDestroyed = "EnergyCoreDestroyed";            // Object
inline constexpr std::string_view kDestroyedFinalEnergyCore = "DestroyedFinalEnergyCore";  // Object
inline constexpr std::string_view kAddSpawn = "AddSpawn";  // The boss calls for reinforcements.
inline constexpr std::string_view kBossDestroyed = "BossDestroyed";

}  // namespace VozarIzudo::Message
