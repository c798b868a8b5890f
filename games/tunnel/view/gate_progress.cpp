/*
 * Reads the level timer each frame and passes the finished share of the course to the bar, and
 * whether it has reached 1 to the flag's animator.
 */
#include "games/tunnel/view/gate_progress.h"

#include "games/tunnel/flow/level_timer.h"

namespace ZorvikVune::Games::Rivizaru {

REGISTER_COMPONENT(GateProgress);

void GateProgress::Describe(Engine::Schema<GateProgress>& schema) {
    schema.Field("levelTimer", &GateProgress::_levelTimer)
        .Field("fill", &GateProgress::_fill)
        .Field("flag", &GateProgress::_flag);
}

void GateProgress::WhenCreated() {
    // The flag is optional, but EachFrame sets _near either way, so it relies on an unbound value
    // accepting that.
    if (_flag) {
        _near = _flag->Bool("near");
    }
}

void GateProgress::EachFrame() {
    const float done = _levelTimer->CourseDone();
    _fill->SetFillAmount(done);
    _near.Set(done >= 1);
}

}  // namespace ZorvikVune::Games::Rivizaru
