/*
 * Brings a loaded level to life: RegisterWithManager walks the client list in order, each object
 * before its children, lets the clients subscribe, and only then sends kStartLevel, so that they
 * are there to hear it. The enabled level is kept in one shared reference, which This hands out.
 */
#include "games/shake/level.h"

#include "games/shake/messages.h"
#include "games/shake/walls.h"

namespace shakedown {

namespace {

Engine::Ref<ShakeDownLevel> enabledLevel;

void RegisterClientsOn(const Engine::Object& object) {
    for (ManagerClient* client : object.GetAll<ManagerClient>()) {
        client->RegisterWithManager();
    }
}

}  // namespace

REGISTER_COMPONENT(ShakeDownLevel);

void ShakeDownLevel::Describe(Engine::Schema<ShakeDownLevel>& schema) {
    schema.Field("managerClientList", &ShakeDownLevel::_managerClientList)
        .Field("wallManager", &ShakeDownLevel::_wallManager);
}

ShakeDownLevel* ShakeDownLevel::This() {
    return enabledLevel.Get();
}

void ShakeDownLevel::RegisterWithManager() {
    for (const auto& object : _managerClientList) {
        if (!object) {
            continue;
        }
        RegisterClientsOn(*object);
        // Goes one step down: clients on grandchildren are not reached.
        for (const auto& child : object->Children()) {
            RegisterClientsOn(*child);
        }
    }
    Broadcast(Message::kStartLevel);
}

void ShakeDownLevel::SetWallManager(ShakeDownWallManager& manager) {
    _wallManager = manager;
    // An object that is already listed keeps its place, and is not registered twice.
    if (std::find(_managerClientList.begin(), _managerClientList.end(), &manager.Owner()) == _managerClientList.end()) {
        _managerClientList.emplace(_managerClientList.begin(), manager.Owner());
    }
}

void ShakeDownLevel::ReplaceInitializer(Engine::Object* oldClient, Engine::Object* newClient) {
    std::erase(_managerClientList, oldClient);
    if (newClient) {
        _managerClientList.emplace_back(newClient);
    }
}

void ShakeDownLevel::WhenEnabled() {
    enabledLevel = this;
}

void ShakeDownLevel::WhenDisabled() {
    // Clears the reference whichever level it names, so the old level has to be disabled before
    // the next is enabled.
    enabledLevel = nullptr;
}

}  // namespace shakedown
