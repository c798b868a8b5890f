/*
 * Names the operations of a part that can be paused; two of the three names resume it.
 */
#include "games/framework/pause.h"

namespace ZorvikVune::Games {

void Pausable::Describe(Engine::Schema<Pausable>& schema) {
    schema.Operation("OnPauseGame", &Pausable::OnPauseGame)
        .Operation("OnResumeGame", &Pausable::OnResumeGame)
        .Operation("OnUnpauseGame", &Pausable::OnResumeGame);
}

}  // namespace ZorvikVune::Games
