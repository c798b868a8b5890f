/*
 * Places the camera from the craft's drawn pose just before each drawing, once a game has started.
 * The offset measured at the start is carried along in the craft's own space, and a dip adds a
 * shift that develops over time.
 */
#include "games/tunnel/view/rivizaru_camera.h"

#include <utility>

#include "engine/render/camera.h"

namespace ZorvikVune::Games::Rivizaru {
namespace {

constexpr float kDipDepth = 1;

}  // namespace

REGISTER_COMPONENT(RivizaruCamera);

void RivizaruCamera::Describe(Engine::Schema<RivizaruCamera>& schema) {
    schema.Field("player", &RivizaruCamera::_player);
}

void RivizaruCamera::OnStartGame() {
    // Undoing the craft's rotation puts the offset in its space, so it turns with the craft.
    _offset = glm::inverse(_player->Rotation()) * (Owner().Position() - _player->Position());
    // A later start measures the offset again but must not subscribe a second time.
    if (!std::exchange(_started, true)) {
        Owner().GetInChildren<Engine::Camera>()->BeforeDrawing.Subscribe(this, &RivizaruCamera::Follow);
    }
}

void RivizaruCamera::SetDip(Dip dip) {
    // Asking again for the current dip does not restart its progress.
    if (std::exchange(_dip, dip) != dip) {
        _dipProgress = 0;
    }
}

void RivizaruCamera::Follow() {
    Engine::Vec3 position = _player->DrawMatrix() * Engine::Vec4(_offset, 1);
    const Engine::Vec3 outwards(position.x, position.y, 0);
    // The tunnel's axis is the line x = y = 0. The rotation is set before the dip, which reads
    // Owner().Up().
    Owner().SetRotation(Engine::LookRotation(Engine::kForward, -outwards));
    if (_dip != Dip::None) {
        _dipProgress = Engine::Clamp01(_dipProgress + Engine::Time::Delta());
        position +=
            Engine::Lerp(outwards, _dip == Dip::Down ? -Owner().Up() * kDipDepth : Engine::Vec3(0), _dipProgress);
    }
    Owner().SetPosition(position);
}

}  // namespace ZorvikVune::Games::Rivizaru
