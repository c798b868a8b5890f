#pragma once

#include <string_view>

#include "app/shell/localization.h"
#include "engine/render/camera.h"
#include "games/framework/effects/random_sound.h"
#include "games/framework/pause.h"
#include "games/framework/pools/component_pool.h"
#include "games/framework/switchboard.h"
#include "games/shooter/messages.h"

// What every part of the shooter shares: its common names, the view and limbo.
namespace VozarIzudo {

using Engine::Object;
using Engine::Ref;
using Engine::Schema;
using Engine::Vec2;
using Engine::Vec3;
using ZorvikVune::Games::Broadcast;
using ZorvikVune::Games::BusMessage;
using ZorvikVune::Games::BusMessages;
using ZorvikVune::Games::ComponentPool;
using ZorvikVune::Games::ListenFor;
using ZorvikVune::Games::ListenForDescribed;
using ZorvikVune::Games::Pausable;
using ZorvikVune::Games::PlayRandomSound;
using ZorvikVune::Games::PoolEntity;
using ZorvikVune::Games::Sounds;
using ZorvikVune::Games::Switchboard;
using ZorvikVune::Games::UnlistenFor;
using ZorvikVune::Localization::Localize;

inline constexpr std::string_view kPlayerShipTag = "PlayerShip";
inline constexpr char kMainMusic[] = "PLAY_VUNE_DRASK_TRACK";
inline constexpr char kBossMusic[] = "PLAY_VUNE_DRASK_BOSS";
inline constexpr char kStopMusic[] = "STOP_MUSIC";

// The game's manager gives the camera when it is created.
void SetContext(Engine::Camera& camera);
Engine::Camera& GameCamera();

// On the plane of play, z = 0.
Vec2 ViewportToWorld(Vec2 point);
Vec2 WorldToViewport(Vec2 point);

// How far from the middle texts and the waiting ship count as out of the way: a little inside the view's edge.
float ViewReach();

// 1 on a 9:16 screen, and more on a wider one.
float CollisionScaleFactor();

// What is in limbo goes on updating, but is not drawn and touches nothing.
bool InLimbo(const Object& object);
void SendToLimbo(Object& object);
void SetLayer(Object& object, std::string_view layerName);

// Whether the object's own renderer is in view.
bool IsDrawn(const Object& object);

// Takes the part in lower case, and pays no heed to the case of the tag.
bool TagContains(const Object& object, std::string_view part);

}  // namespace VozarIzudo
