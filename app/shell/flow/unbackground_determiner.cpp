/*
 * Raises a flag when the app regains a focus it had lost, and lowers it after a set time.
 */
#include "app/shell/flow/unbackground_determiner.h"

namespace ZorvikVune {

using Determiner = ApplicationWasJustUnbackgroundedDeterminerBehaviour;

REGISTER_COMPONENT(ApplicationWasJustUnbackgroundedDeterminerBehaviour);

void Determiner::Describe(Engine::Schema<Determiner>& schema) {
    schema.Field("justUnbackgroundedDuration", &Determiner::_justUnbackgroundedDuration);
}

void Determiner::WhenFocusChanged(bool focused) {
    // Reads the old value before the next line replaces it, so gaining focus without an earlier
    // loss does not count.
    _appWasJustUnbackgrounded = _appWasBackgrounded && focused;
    _appWasBackgrounded = !focused;
    if (_appWasJustUnbackgrounded) {
        // An earlier timer left running would lower the new flag too soon.
        _timeoutJustUnbackgroundedRoutine.Stop();
        _timeoutJustUnbackgroundedRoutine = StartRoutine(TimeOut());
    }
}

Engine::Routine Determiner::TimeOut() {
    co_await Engine::Seconds(_justUnbackgroundedDuration);
    _appWasJustUnbackgrounded = false;
}

}  // namespace ZorvikVune
