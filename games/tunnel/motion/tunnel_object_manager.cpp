/*
 * Keeps the list of enabled tunnel objects and steps them all at one master speed per physics
 * step. Objects hold a handle to their list node, which stays valid while others come and go, so
 * they can leave at any time, even in the middle of a pass.
 */
#include "games/tunnel/motion/tunnel_object_manager.h"

#include "engine/scene/world.h"
#include "games/tunnel/motion/tunnel_object.h"
#include "games/tunnel/player/speed_manager.h"

namespace ZorvikVune::Games::Rivizaru {

REGISTER_COMPONENT(TunnelObjectManager);
REGISTER_COMPONENT(TheParentHack);
REGISTER_COMPONENT(TunnelSpawnNode);

TunnelObjectManager::Handle TunnelObjectManager::RegisterTunnelObject(TunnelObject& object) {
    return {this, _tunnelObjects.insert(_tunnelObjects.end(), &object)};
}

void TunnelObjectManager::UnregisterTunnelObject(Handle& handle) {
    if (handle.manager != this) {
        Engine::Log::Error("Object not managed");
    } else if (handle.node == _next) {
        // With A, B and C listed, A may disable B while A is being moved. The pass was about to go
        // on to B, so it must now go on to C.
        _next = _tunnelObjects.erase(handle.node);
    } else {
        _tunnelObjects.erase(handle.node);
    }
    handle.manager = nullptr;
}

void TunnelObjectManager::FirstFrame() {
    if (Engine::Object* managers = Engine::World::Current().FindByName("Managers")) {
        Owner().SetParent(managers);
    }
    // Logged before the flag is set, so it shows the state that this manager found.
    Engine::Log::Info("TunnelObjManager is alive! {}", Exists() ? "True" : "False");
    Engine::Use<Presence>().exists = true;
}

void TunnelObjectManager::Describe(Engine::Schema<TunnelObjectManager>& schema) {
    schema.Pausable();
}

void TunnelObjectManager::EachPhysicsStep() {
    const float masterSpeed = _speedManager ? _speedManager->GetMasterSpeed() : 1;
    for (_next = _tunnelObjects.begin(); _next != _tunnelObjects.end();) {
        // Advances before the step, so that an object can unregister itself without ending the
        // pass.
        TunnelObject& object = **_next++;
        if (object.CurrentTunnel()) {
            object.Step(masterSpeed);
        } else {
            Engine::Log::Info(">>> Invalid tunnel object! Obj: {}", object.DebugName());
        }
    }
}

void TunnelObjectManager::WhenDestroyed() {
    LazySingletonBehaviour::WhenDestroyed();
    Engine::Use<Presence>().exists = false;
}

void TunnelSpawnNode::Describe(Engine::Schema<TunnelSpawnNode>& schema) {
    schema.Operation("StartGame", &TunnelSpawnNode::StartGame);
}

}  // namespace ZorvikVune::Games::Rivizaru
