#pragma once

#include "engine/scene/component.h"

namespace ZorvikVune::Games::Rivizaru {

// Rides behind the craft with its top towards the tunnel's axis, and dips during a boost.
class RivizaruCamera final : public Engine::Component {
public:
    static void Describe(Engine::Schema<RivizaruCamera>& schema);

    // From now on it keeps the offset from the craft that it has.
    void OnStartGame();

    void CameraDown() { SetDip(Dip::Down); }
    void CameraUp() { SetDip(Dip::Up); }

private:
    enum class Dip { None, Down, Up };

    void SetDip(Dip dip);
    void Follow();

    Engine::Ref<Engine::Object> _player;

    Engine::Vec3 _offset;
    bool _started = false;
    Dip _dip = Dip::None;
    float _dipProgress = 0;
};

}  // namespace ZorvikVune::Games::Rivizaru
