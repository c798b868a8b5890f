#pragma once

#include <vector>

#include "engine/scene/world.h"
#include "games/tunnel/motion/tunnel_object.h"
#include "games/tunnel/motion/tunnel_position.h"

namespace ZorvikVune::Games::Rivizaru {

class Tunnel;

// A patch of the track that acts once on whatever rides over it.
class Pad : public TunnelBehaviour {
public:
    static void Describe(Engine::Schema<Pad>& schema);

    bool Active() const { return _active; }
    void SetActive(bool active) { _active = active; }

    // Lays it at a distance along a tunnel and an angle round it.
    void Init(Tunnel* tunnel, float distance, float radians);

    bool Overlaps(TunnelPosition position) const;

private:
    void FirstFrame() override;

    float _startDistance = 0;
    float _startAngle = 0;

    // Its extent: radians round the tube, and units along it.
    float _arc = 0;
    float _length = 0;
    bool _active = true;
};

// A kind of pad that keeps a list of all that there are in the world.
template <class T>
class ListedPad : public Pad {
public:
    static const std::vector<T*>& All() { return Engine::Use<Listing>().all; }

private:
    struct Listing final : Engine::System {
        std::vector<T*> all;
    };

    void WhenCreated() final { Engine::Use<Listing>().all.push_back(static_cast<T*>(this)); }
    void WhenDestroyed() final { std::erase(Engine::Use<Listing>().all, static_cast<T*>(this)); }
};

}  // namespace ZorvikVune::Games::Rivizaru
