/*
 * Turns tunnel coordinates into scene placements around a player who never leaves depth 0, and
 * makes the tube seem to move by sliding its panels backwards. A panel that falls far enough
 * behind goes back to the far end and is recoloured on the way, at random or, while _endOfLevel is
 * above 0, in a chequered pattern.
 */
#include "games/tunnel/motion/tunnel.h"

#include <algorithm>
#include <utility>

#include "engine/core/random.h"
#include "games/tunnel/motion/tunnel_object.h"

namespace ZorvikVune::Games::Rivizaru {
namespace {

constexpr float kPanelWrapDepth = -15;
constexpr int kChequeredPanels = 4;

}  // namespace

REGISTER_COMPONENT(TestTunnel);

void TestTunnel::Describe(Engine::Schema<TestTunnel>& schema) {
    schema.Field("radius", &TestTunnel::_radius)
        .Field("gravity", &TestTunnel::_gravity)
        .Field("player", &TestTunnel::_player)
        .Field("tunnelPanels", &TestTunnel::_tunnelPanels)
        .Field("trackLength", &TestTunnel::_trackLength)
        .Field("solidLines", &TestTunnel::_solidLines)
        .Field("horizontalColor", &TestTunnel::_horizontalColor)
        .Field("tunnelColors", &TestTunnel::_tunnelColors)
        .Field("checkerColor", &TestTunnel::_checkerColor)
        .Operation("CreateCheckers", &TestTunnel::CreateCheckers);
}

Tunnel::Placement TestTunnel::DataFromTunnelPosition(TunnelPosition position) const {
    const Engine::Vec2 across = position.radius * Engine::Vec2(std::cos(position.angle), std::sin(position.angle));
    // The extra 90 degrees stands objects on the wall: at the bottom of the tube, angle 270, the
    // turn comes to 360 and the object is upright.
    return {_radius,
            {across, position.position - _player->Position().position},
            Engine::AngleAxis(position.angle * Engine::kRadToDeg + 90, Engine::kForward)};
}

void TestTunnel::WhenCreated() {
    for (const auto& panel : _tunnelPanels) {
        ColorPanels(*panel);
    }
}

void TestTunnel::EachFrame() {
    // The drawn distance, not the stepped one, so that the panels also move in frames that fall
    // between two physics steps.
    const float playerPosition = _player->DrawnDistance();
    const float travelled = playerPosition - std::exchange(_lastPlayerPosition, playerPosition);
    for (const auto& panel : _tunnelPanels) {
        Engine::Vec3 position = panel->Position() - Engine::kForward * travelled;
        if (position.z <= kPanelWrapDepth) {
            // Keeps the overshoot, so the gaps between panels last. With a track length of 105, a
            // panel at -16 goes to 104, not 105.
            position = {0, 0, _trackLength + position.z - kPanelWrapDepth};
            ColorPanels(*panel);
        }
        panel->SetPosition(position);
    }
}

void TestTunnel::ColorPanels(Engine::Object& panel) {
    const auto renderers = panel.GetAllInChildren<Engine::Renderer>(Engine::Inactive::Include);
    if (_endOfLevel > 0) {
        Chequer(renderers);
        return;
    }
    for (int index = 0; Engine::Renderer * renderer : renderers) {
        // The index must advance for every renderer, solid or not. Inactive renderers count too,
        // so hiding one does not shift the lines.
        const bool isSolid = std::find(_solidLines.begin(), _solidLines.end(), index++) != _solidLines.end();
        renderer->SetMaterialColor(isSolid ? _horizontalColor : Engine::Random::Pick(_tunnelColors));
    }
}

void TestTunnel::Chequer(const std::vector<Engine::Renderer*>& renderers) {
    // Counts 1 to 4 start at index 1, 0, 1, 0, which offsets each panel's squares from the last.
    // The renderers in between keep the colour they had. After the fourth panel the count returns
    // to 0 and random colours resume.
    for (auto index = static_cast<size_t>(_endOfLevel % 2); index < renderers.size(); index += 2) {
        renderers[index]->SetMaterialColor(_checkerColor);
    }
    _endOfLevel = _endOfLevel < kChequeredPanels ? _endOfLevel + 1 : 0;
}

}  // namespace ZorvikVune::Games::Rivizaru
