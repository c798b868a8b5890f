#pragma once

#include "games/shooter/context.h"

namespace VozarIzudo {

// Writes the minutes and seconds since its first frame, pauses included, in the Text of its object.
class TimeCounter final : public Engine::Component {
public:
    static void Describe(Schema<TimeCounter>& schema);

    void StopTimeCounter() { _counting = false; }

private:
    void FirstFrame() override;
    void EachFrame() override;

    double _startTime = 0;
    bool _counting = false;
};

}  // namespace VozarIzudo
