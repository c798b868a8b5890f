#pragma once

#include <optional>

#include "app/uikit/singleton.h"
#include "games/framework/catalogue/game.h"

namespace ZorvikVune {

namespace GameManagement {
class GameManager;
}

// An event that tells a late subscriber at once what it last announced. `Kept` is an optional or a Ref.
template <class Kept, class Argument>
class ReplayingEvent {
public:
    template <class Owner, class Function>
    void Subscribe(Owner* owner, Function function) {
        const Engine::Callback<Argument> handler(owner, std::move(function));
        if (_last) {
            handler(*_last);
        }
        _event.Subscribe(handler);
    }

    template <class Owner, class Method>
    void Unsubscribe(Owner* owner, Method method) {
        _event.Unsubscribe(owner, method);
    }

    void Raise(Argument value) {
        _last = Kept(value);
        _event.Raise(value);
    }

private:
    Kept _last;
    Engine::Event<Argument> _event;
};

// Where a game's scene and the HUD's find each other, whichever of them comes first.
class CrossSceneGameHudConnectionFacilitatorSingletonBehaviour final
    : public SingletonBehaviour<CrossSceneGameHudConnectionFacilitatorSingletonBehaviour> {
public:
    void SetCurrentGame(const GameManagement::Game& game);
    void SetCurrentGameManager(GameManagement::GameManager& manager);

    ReplayingEvent<std::optional<GameManagement::Game>, const GameManagement::Game&> CurrentGameUpdated;
    ReplayingEvent<Engine::Ref<GameManagement::GameManager>, GameManagement::GameManager&> CurrentGameManagerUpdated;
};

using HudConnection = CrossSceneGameHudConnectionFacilitatorSingletonBehaviour;

}  // namespace ZorvikVune
