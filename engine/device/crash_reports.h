#pragma once

#include "engine/scene/system.h"

namespace Engine {

// Once started, writes the signal and the stack of a crash to crashes.log in the profile folder, and lets the crash go
// on.
class CrashReports final : public System {
public:
    ~CrashReports() override;

    // False if the file cannot be written.
    bool Start();
    bool IsStarted() const { return _started; }

private:
    bool _started = false;
};

}  // namespace Engine
