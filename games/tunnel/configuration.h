#pragma once

#include <vector>

#include "app/uikit/singleton.h"
#include "games/framework/wake_lock.h"
#include "games/tunnel/bullets/boss.h"

namespace ZorvikVune::Games::Rivizaru {

class Player;
class TunnelObject;

// What the parts of a tunnel scene share: its player, its boss and the colours that things can have. The screen does
// not sleep while there is one.
class Configuration final : public SingletonBehaviour<Configuration> {
public:
    static void Describe(Engine::Schema<Configuration>& schema);

    // Both throw in a scene that has no configuration.
    static Configuration& Get();
    static TunnelObject& PlayerBody();

    Boss* CurrentBoss() const { return _currentBoss.Get(); }

    const std::vector<Engine::Color>& ColorList() const { return _colorList; }
    int RandomColorIndex() const;
    Engine::Color RandomColor() const;
    int NextColor(int current) const;

private:
    void WhenCreated() override;
    void WhenDestroyed() override;

    Engine::Ref<Player> _mainPlayer;
    Engine::Ref<Boss> _currentBoss;
    std::vector<Engine::Color> _colorList{Engine::kWhite, {0.30588236f, 0, 0.44705883f}};

    WakeLock _wakeLock;
};

}  // namespace ZorvikVune::Games::Rivizaru
