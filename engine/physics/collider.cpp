/*
 * Records on both sides which colliders ignore each other, and takes a new serial from Physics
 * when a collider is enabled.
 */
#include "engine/physics/collider.h"

#include "engine/physics/physics.h"
#include "engine/scene/world.h"

namespace Engine {

void Collider::SetIgnored(Collider& other, bool ignored) {
    for (const auto& [from, to] : {std::pair(this, &other), std::pair(&other, this)}) {
        // Removing the old entry first keeps repeated calls from adding duplicates, and also
        // clears out colliders that are gone.
        std::erase_if(from->_ignored, [to = to](const Ref<Collider>& each) { return !each || each == to; });
        if (ignored) {
            from->_ignored.emplace_back(to);
        }
    }
}

bool Collider::Ignores(const Collider& other) const {
    return std::find(_ignored.begin(), _ignored.end(), &other) != _ignored.end();
}

void Collider::WhenEnabled() {
    _serial = Use<Physics>().NextSerial();
}

}  // namespace Engine
