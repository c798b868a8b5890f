/*
 * Collects the names a power-up may use from the type descriptions of the ship's three parts, so a
 * newly described operation appears without a change here.
 */
#include "games/shooter/ship/abilities.h"

#include "games/shooter/ship/player_control.h"
#include "games/shooter/ship/ship_refits.h"
#include "games/shooter/ship/ship_weapons.h"

namespace VozarIzudo {

std::vector<std::string_view> ShipAbilities::Names() {
    std::vector<std::string_view> names;
    for (const Engine::TypeInfo* part :
         {&Engine::TypeOf<PlayerControl>(), &Engine::TypeOf<ShipWeapons>(), &Engine::TypeOf<ShipRefits>()}) {
        for (const Engine::OperationInfo& operation : part->operations) {
            // RestoreShields gets in, while OnShowTechBonus, which needs a label, stays out.
            if (!operation.takesArgument) {
                names.push_back(operation.name);
            }
        }
    }
    return names;
}

}  // namespace VozarIzudo
