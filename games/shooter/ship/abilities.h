#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/message.h"

namespace VozarIzudo {

// What a power-up can give the ship: an operation without argument of one of its parts, which the ship sends itself.
struct ShipAbilities {
    static constexpr bool kIgnoresCase = false;
    static std::vector<std::string_view> Names();
};

using ShipAbility = Engine::Message<ShipAbilities>;

}  // namespace VozarIzudo
