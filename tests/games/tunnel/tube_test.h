#pragma once

#include "games/tunnel/motion/tunnel_object.h"
#include "tests/support/world_test.h"

namespace ZorvikVune::Games::Rivizaru {

// A bare tube of radius 1 with a player at rest on its wall, among whatever objects the test adds.
class TubeTest : public Testing::WorldTest {
protected:
    Engine::Scene& LoadTube(const std::string& objects, const std::string& configuration = "") {
        return LoadObjects("\n- {name: Managers, TunnelConfiguration: {mainPlayer: /Player" + configuration + "}}" + R"(
- {name: TestTunnel, TestTunnel: {player: /Player}}
- name: Player
  TunnelObject: {currentTunnel: /TestTunnel, position: [0, 0, 1]}
  ColoredObject:
  ColorPadCollider:
  ColorFromColorPad:
  DismissBulletsWhenHit:
  TunnelPlayer: {startingHealth: 5}
  children:
    - {name: Hull, SphereCollider3D: {radius: 0.2}, PlayerSubcollider: {parentPlayer: ..}})" +
                           objects);
    }

    TunnelObject& Body(std::string_view path) { return At<TunnelObject>(path); }
};

}  // namespace ZorvikVune::Games::Rivizaru
