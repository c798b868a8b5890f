#pragma once

#include <vector>

#include "engine/render/renderer.h"
#include "engine/scene/component.h"
#include "games/tunnel/motion/tunnel_position.h"

namespace ZorvikVune::Games::Rivizaru {

class TunnelObject;

// The shape of a tunnel: where its coordinates lie in the scene, and which way things fall.
class Tunnel : public Engine::Component {
public:
    struct Placement {
        float wallRadius = 0;
        Engine::Vec3 localPosition;
        Engine::Quat localRotation;
    };

    virtual Placement DataFromTunnelPosition(TunnelPosition position) const = 0;
    virtual TunnelPosition GravityFromTunnelPosition(TunnelPosition position) const = 0;
};

// A straight tube in which the player stays at depth 0, and whose panels go by and come round again in new colours.
class TestTunnel final : public Tunnel {
public:
    static void Describe(Engine::Schema<TestTunnel>& schema);

    Placement DataFromTunnelPosition(TunnelPosition position) const override;
    TunnelPosition GravityFromTunnelPosition(TunnelPosition) const override { return {0, 0, _gravity}; }

    // The next four panels to come round are chequered.
    void CreateCheckers() { _endOfLevel = 1; }

private:
    void WhenCreated() override;
    void EachFrame() override;
    void ColorPanels(Engine::Object& panel);
    void Chequer(const std::vector<Engine::Renderer*>& renderers);

    float _radius = 1;
    float _gravity = 10;
    Engine::Ref<TunnelObject> _player;
    std::vector<Engine::Ref<Engine::Object>> _tunnelPanels;
    float _trackLength = 105;

    // A panel's renderers at these indices take the horizontal colour, and the others any of the tunnel's.
    std::vector<int> _solidLines;
    Engine::Color _horizontalColor{1, 0, 0};
    std::vector<Engine::Color> _tunnelColors{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    Engine::Color _checkerColor;

    float _lastPlayerPosition = 0;
    int _endOfLevel = 0;
};

}  // namespace ZorvikVune::Games::Rivizaru
