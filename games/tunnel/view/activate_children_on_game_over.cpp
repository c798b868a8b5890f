/*
 * Switches the owner's direct children off in the first frame and on again when the
 * Events_GameOver operation runs; the owner itself is left as it is.
 */
#include "games/tunnel/view/activate_children_on_game_over.h"

namespace ZorvikVune::Games::Rivizaru {

REGISTER_COMPONENT(ActivateChildrenOnGameOver);

void ActivateChildrenOnGameOver::Describe(Engine::Schema<ActivateChildrenOnGameOver>& schema) {
    schema.Operation("Events_GameOver", &ActivateChildrenOnGameOver::Events_GameOver);
}

void ActivateChildrenOnGameOver::SetChildrenActive(bool active) {
    for (int i = 0; i < Owner().ChildCount(); ++i) {
        Owner().Child(i).SetActive(active);
    }
}

}  // namespace ZorvikVune::Games::Rivizaru
