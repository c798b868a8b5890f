#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/component.h"

namespace Engine {

// What 2D and 3D colliders share.
class Collider : public Component {
public:
    // Makes the two pass through each other unheard, or meet again. It holds whether or not they are active, and acts
    // on a standing contact.
    void SetIgnored(Collider& other, bool ignored = true);
    bool Ignores(const Collider& other) const;

    // New each time the collider comes into play, and 0 while it is out of play.
    std::uint64_t Serial() const { return _serial; }

protected:
    void WhenEnabled() override;
    void WhenDisabled() override { _serial = 0; }

private:
    std::vector<Ref<Collider>> _ignored;
    std::uint64_t _serial = 0;
};

}  // namespace Engine
