/*
 * Notes the time in its first frame, then rewrites the text in each frame until StopTimeCounter
 * freezes the last reading.
 */
#include "games/shooter/time_counter.h"

#include "engine/ui/text.h"

namespace VozarIzudo {

REGISTER_COMPONENT(TimeCounter);

void TimeCounter::Describe(Schema<TimeCounter>& schema) {
    schema.Operation("StopTimeCounter", &TimeCounter::StopTimeCounter);
}

void TimeCounter::FirstFrame() {
    _startTime = Engine::Time::Now();
    _counting = true;
}

void TimeCounter::EachFrame() {
    if (_counting) {
        // The cast drops fractions, so 75.9 becomes 01:15.
        const auto seconds = static_cast<int>(Engine::Time::Now() - _startTime);
        Owner().Require<Engine::Text>().SetText(fmt::format("{:02}:{:02}", seconds / 60, seconds % 60));
    }
}

}  // namespace VozarIzudo
